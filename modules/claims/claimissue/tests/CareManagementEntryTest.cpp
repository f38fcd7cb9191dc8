// The care-management claim entry driven as a person would, offscreen, on the demonstration
// database of each engine: 0000001's care-plan fee claim (form 6) of office 1 for the service
// month October 2008, claimed in November, opened from the claim target list, corrected and
// saved; each refusal of the save; a failure injected at each statement of the save; a
// confirmed claim; the care levels and controls of the fee revision of April 2006; closing
// with and without saving; and the list's data-error checklist.
//
// Figures: the office's unit price is 1140 hundredths of a yen (11.40 yen, area class 1 of
// the care plans), so 1000 units make 11400 yen and 1300 units 14820 yen.

#include "IssueWorld.h"

#include "modules/claims/targets/ClaimStateCodes.h"
#include "modules/claims/targets/RKD00410.h"
#include "modules/claims/targets/RKD00450.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using claimissuetest::IssueWorld;
using ui::MessageAnswer;

// The pictures of the first test go here. Nothing compares them with a reference; the test checks
// that they could be written, and they serve a person looking at the layout.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/cm55"));

// The claim check passes every claim: after a save the claim carries no logged error.
class PassingWriters : public TCsvRecordWriters {
public:
    // Returns true and hands nothing to the logger. The first test depends on this: the error row
    // stored with the claim has to be gone from the entry after the save, and the list has to show
    // its ○.
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

// The list is given a printer before it is shown. This one swallows the call, so a run needs no
// device and produces no paper.
class NoPrinter : public TStatementPrinter {
public:
    void pPrintYosiki(const TPrintYosikiArgs&) override {}
};

// How the stored claim is set up.
struct ClaimSetup {
    // Months are one number, year times 100 plus month. The defaults lie after the revision of
    // April 2006 and before April 2009, so a claim set up with {} opens in the entry with the
    // remark and care-manager controls. Tests name single fields in designated initializers, which
    // must follow the order of declaration, so keep these fields in place when adding one.
    int claimYM = 200811;
    // The service month, not the claim month, decides which revision of levels, codes and controls
    // the entry shows. The tests set it one month before the claim month.
    int serviceYM = 200810;
    // This is the stored code, which does not run in step with the level's own number: 4 is 要介護２,
    // 5 is 要介護３, 8 is 要支援１. Code 2 reads 要支援 before April 2006 and 要支(経) from then on.
    int careLevel = 4;                    // 要介護２
    // A number beginning with H stands for a recipient without benefit, for whom the entry hides
    // the notification date.
    const char* hihokenNo = "0000012345";
    // nullptr is stored as SQL null and gives a claim that can be edited; a date makes the entry
    // read-only.
    const char* kakutei = nullptr;        // the confirmation date, yyyy/mm/dd
    // Service type and item in one string: 431111 is type 43, item 1111, shown in the code box as
    // 43･1111.
    const char* serviceCode = "431111";
    // The number of the staff member in charge. The care manager's number is stored apart from it
    // and stays 13012345 whatever is set here, so the two can be made to disagree.
    int staffCD = 1;
};

// Each test starts from its own world: SetUp lays down the master rows, addClaim stores a claim,
// withEntry drives the screens over it, and fee() and recipient() read back what is stored. The
// message service, the modal service and the world are shared by all of a test's cases, so tests
// that loop over cases have to clear messages and rows themselves.
class CareManagementEntry : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // googletest does not run the test body after a skip or a fatal failure here, so the tests may
    // use world and its host without checking them.
    void SetUp() override
    {
        world = std::make_unique<IssueWorld>(GetParam());
        // An engine that cannot be used here skips the test. A reason that remains without a skip
        // is a failure, which the assertion below reports.
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        // The office's price and structure rows reach back before 2006.
        // Office 1 of area class 1 (11.40 yen a unit for care plans) since 2000.
        world->execute(QStringLiteral("delete from BASIC.M事業所体制設備 where 事業所ＣＤ = 1"));
        // The delete above leaves this as the office's one structure row. Its start in 2000 covers
        // the earliest service month tested, 200603.
        world->execute(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日)"
                                      " values (1, 1, 10, 1, to_date('2000/04/01', 'yyyy/mm/dd'))"));
        // There is no where clause on purpose: every unit price has to reach back as well, or the
        // months before the revision would find no price.
        world->execute(QStringLiteral("update BASIC.社会資源別単価マスタ set 適用開始日 = to_date('2000/04/01', 'yyyy/mm/dd')"));
        // Care-plan codes: the revision of April 2006 and the one before it.
        const char* codes[] = {
            "'43', '1111', '001', '20060401', '20090331', '居宅介護支援Ⅰ１', 1000",
            "'43', '1121', '001', '20060401', '20090331', '居宅介護支援Ⅰ２', 1300",
            "'46', '1111', '001', '20060401', '20090331', '介護予防支援', 400",
            "'43', '1111', '000', '20030401', '20060331', '居宅介護支援費', 850",
        };
        // Each string is a ready list of SQL values, quotes included. The two rows of 43 1111 have
        // periods that meet without overlapping, so March 2006 falls under the 850 units and April
        // 2006 under the 1000.
        for (const char* code : codes)
            world->execute(QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                                          " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\") values (%1)")
                               .arg(QString::fromUtf8(code)));
        // Care managers of office 1: staff 1 (13012345) and 5 (13055555); staff 2 belongs to
        // the office but is no care manager.
        world->execute(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 介護支援専門員区分, 介護支援専門員番号)"
                                      " values (5, '小林', '直子', '2', '13055555')"));
        // Staff 5 got the care-manager mark in the insert above and staff 1 gets it here. Staff 2
        // is left without it.
        world->execute(QStringLiteral("update BASIC.職員マスタ set 介護支援専門員区分 = '2' where 職員ＣＤ = 1"));
        // All three are placed in the same service institution, 103, so belonging to the office
        // cannot explain why staff 2 is missing from the care-manager box; the mark has to.
        for (int staff : {1, 2, 5})
            world->execute(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (%1, 103)").arg(staff));
        // The host starts after the last master row is written, so anything it reads on starting
        // already finds them.
        world->startHost();
    }

    // Stores one claim as a row in each of six RECEIPT tables. Nothing is deleted first, so a test
    // that calls it again for the same recipient has to empty those tables beforehand; withEntry
    // also expects exactly one claim in the list.
    void addClaim(const ClaimSetup& setup)
    {
        // This fragment fills the four leading columns claim month, service month, office and ID,
        // which three of the inserts share. The detail and error tables have the municipality
        // between office and ID, so their inserts pass the parts one by one.
        const QString keys = QStringLiteral("%1, %2, 1, '%3'").arg(setup.claimYM).arg(setup.serviceYM).arg(key);
        const QString hihoken = QString::fromLatin1(setup.hihokenNo);
        // The result is put into the insert without quotes, because it is either the word null or
        // a to_date call.
        const QString kakutei = setup.kakutei == nullptr
                                    ? QStringLiteral("null")
                                    : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromLatin1(setup.kakutei));
        world->execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                                      " 被保険者番号, 請求状況, 確定日付, 請求区分, エラー有無, 取下有無)"
                                      " values (%1, 6, 1, '%2', '1', %3, '1', '2', '1')")
                           .arg(keys, hihoken, kakutei));
        // The certification runs from 2008/04/01 to 2009/03/31 whatever the service month. The
        // refusal test counts on the start: one day before it is 2008/03/31.
        world->execute(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                                      " 被保険者番号, 氏名, フリガナ, 保険者番号, 生年月日, 性別, 要介護状態区分コード, 認定有効期間開始,"
                                      " 認定有効期間終了, 居宅SVC計画作成区分CD, 居宅介護支援事業所CD, 旧措置入所者特例CD)"
                                      " values (%1, 6, 1, '%2', '山田 太郎', 'ヤマダ タロウ', 139998, to_date('1938/05/03', 'yyyy/mm/dd'),"
                                      " '1', %3, to_date('2008/04/01', 'yyyy/mm/dd'), to_date('2009/03/31', 'yyyy/mm/dd'), 1, 1, 1)")
                           .arg(keys, hihoken)
                           .arg(setup.careLevel));
        // Two values look different on the screen: the payer number '-1' shows as （なし）, and the
        // beneficiary number '12345' is padded to the seven digits 0012345. Units and amount agree
        // with the price of 1140, so an entry just opened has nothing to recalculate.
        world->execute(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                      " 市町村ＣＤ, 被保険者番号, サービスコード, 点数, 請求金額, 公費負担者番号, 公費受給者番号, 届出年月日,"
                                      " 担当支援専門員番号, 摘要, 担当職員ＣＤ) values (%1, 6, 1, '%2', '%3', 1000, 11400, '-1', '12345',"
                                      " to_date('2008/04/01', 'yyyy/mm/dd'), '13012345', null, %4)")
                           .arg(keys, hihoken, QString::fromLatin1(setup.serviceCode))
                           .arg(setup.staffCD));
        // The detail line is 43 1111 with 1000 units whatever the setup says. The first test
        // changes the header to another code and then expects this line untouched.
        world->execute(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報明細 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                      " 被保険者番号, SEQNO, サービス種類コード, サービス項目コード, 単位数, 日数回数, サービス単位数,"
                                      " サービス名称, 順位, 保険者番号) values (%1, %2, 1, 1, '%3', '%4', 1, '43', '1111', '1000', '1', '1000',"
                                      " '居宅介護支援Ⅰ１', 1, '139998')")
                           .arg(setup.claimYM)
                           .arg(setup.serviceYM)
                           .arg(key, hihoken));
        // This row is keyed by months and office, without a recipient. A second claim of the same
        // months would insert it again, which is one more reason to empty all six tables between
        // cases.
        world->execute(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称, 点数単価)"
                                      " values (%1, %2, 1, '1370100011', 'デモ在宅ケアセンター', 1140)")
                           .arg(setup.claimYM)
                           .arg(setup.serviceYM));
        // Every claim starts with one logged error. The entry shows it as number, full-width colon
        // and content, and the checklist test looks for its content on the page.
        world->execute(QStringLiteral("insert into RECEIPT.利用者エラーログ (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                      " 被保険者番号, 様式ＣＤ, エラー番号, 枝番, エラー内容) values (%1, %2, 1, 1, '%3', '%4', 6, 5001, 1, '届出年月日')")
                           .arg(setup.claimYM)
                           .arg(setup.serviceYM)
                           .arg(key, hihoken));
    }

    // Messages pile up here until clear() is called, and answers wait in a queue until a question
    // takes them. Tests therefore clear before a step whose first message they read, and check
    // pendingAnswers() to see that each expected question was asked.
    ui::ScriptedMessageService& messages() { return world->host->messages(); }
    // Everything shown since the last clear(), mainly to explain a failed check. A contains() on
    // it can also match a message from an earlier step.
    QString shown()
    {
        QStringList texts;
        for (const ui::Message& message : messages().messages())
            texts << message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }

    // The stored fee header and the recipient record of the claim.
    QStringList fee()
    {
        // Gives one string per row with the columns joined by '|', so the size tells how many rows
        // there are. A claim stored with the defaults reads
        // 431111|1000|11400|1|13012345|-|20080401; nvl turns a null remark into '-' so that the
        // field stays visible.
        return world->rows(QStringLiteral("select サービスコード, 点数, 請求金額, 担当職員ＣＤ, 担当支援専門員番号, nvl(摘要, '-'),"
                                          " to_char(届出年月日, 'yyyymmdd') from RECEIPT.居宅SVC計画費情報 where ＩＤ番号 = '%1'")
                               .arg(key));
    }
    QStringList recipient()
    {
        // A claim stored with the defaults reads 4|20080401|20090331|1|1|1|山田 太郎|1. The fields
        // after the dates let a test see that a save kept the columns nobody edited.
        return world->rows(QStringLiteral("select 要介護状態区分コード, to_char(認定有効期間開始, 'yyyymmdd'), to_char(認定有効期間終了, 'yyyymmdd'),"
                                          " 居宅SVC計画作成区分CD, 居宅介護支援事業所CD, 旧措置入所者特例CD, 氏名, 性別"
                                          " from RECEIPT.利用者情報 where ＩＤ番号 = '%1' and 様式ＣＤ = 6")
                               .arg(key));
    }

    // Opens the list of the claim month on form 6 and lets the action work on the entry of
    // 0000001's claim, opened by "編集" (after beforeOpen, when given); the entry is closed
    // afterwards when still open.
    void withEntry(const std::function<void(Tfrm_RKD00450&)>& action, int claimYM = 200811,
                   const std::function<void()>& beforeOpen = {})
    {
        // The list lives on this stack frame and the queued lambdas hold it by reference. That
        // works because they run inside showModal() below, before this function returns.
        Tfrm_RKD00410 list;
        // The result of fromMonthKey is dereferenced unchecked, so claimYM has to be a real month
        // such as 200811.
        list.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), claimYM, *rtl::fromMonthKey(claimYM), 6,
                      *world->master);
        list.SetDatabase(&world->database());
        list.SetRecordWriters(writers);
        list.SetPrinter(printer);
        // Queues what happens once the list is on screen; nothing in the lambda runs before
        // showModal(). The order on the page is therefore not the order of execution.
        modal.queueAction([&](ui::Form&) {
            EXPECT_EQ(list.YosikiCD(), 6) << qPrintable(list.cboYosiki->currentText());
            EXPECT_EQ(list.Itiran->topLevelItemCount(), 1) << qPrintable(shown());
            // The expectation above does not stop the lambda. This test keeps topLevelItem(0) from
            // being used on an empty list while still reaching the click on bibEnd, without which
            // the list would stay open.
            if (list.Itiran->topLevelItemCount() == 1) {
                list.bibAllCancel->click();
                QTreeWidgetItem* row = list.Itiran->topLevelItem(0);
                // An item view receives mouse events in its viewport, so the click goes there, at
                // the centre of the row's rectangle, rather than to the tree widget itself.
                QTest::mouseClick(list.Itiran->viewport(), Qt::LeftButton, {}, list.Itiran->visualItemRect(row).center());
                // Has to be queued before bibUpdate is clicked, because that click does not return
                // until the entry has been closed.
                modal.queueAction([&](ui::Form& screen) {
                    auto* entry = qobject_cast<Tfrm_RKD00450*>(&screen);
                    // The assertion leaves this lambda alone, not the test. It stops the action
                    // from running on a null pointer when another screen came up.
                    ASSERT_NE(entry, nullptr);
                    action(*entry);
                    // Setting the result directly ends an entry the action left open. It bypasses
                    // bibEnd and with it the question about changed values, so an action need not
                    // queue an answer for its own clean-up.
                    if (entry->modalResult() == ui::mrNone)
                        entry->setModalResult(1);
                });
                // At this point the list has already read its rows and the entry has not yet read
                // the claim. A test can use the gap to take away records that the list still
                // shows.
                if (beforeOpen)
                    beforeOpen();
                list.bibUpdate->click();
                // Read after the entry has closed, so it is the mark the list shows following a
                // save. If the row is gone the mark becomes empty, so a value from an earlier call
                // cannot be mistaken for a new one.
                listedAfter = list.Itiran->topLevelItemCount() == 1 ? list.Itiran->topLevelItem(0)->text(claimtargets::TClaimTargetRow::colErrUm)
                                                                    : QString();
            }
            list.bibEnd->click();
        });
        // Runs the queued action and comes back when it clicks bibEnd, which ends the list with
        // result 1.
        EXPECT_EQ(list.showModal(), 1);
    }

    // The texts come in the order of the box, so comparing two lists checks the order of the
    // choices as well as their presence.
    static QStringList items(const QComboBox& box)
    {
        QStringList texts;
        for (int index = 0; index < box.count(); ++index)
            texts << box.itemText(index);
        return texts;
    }
    static QStringList lines(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }
    // Picks the first entry beginning with the given text: "43･1121" is enough although the entry
    // goes on with name and units. Without a match the test is marked failed but continues with
    // the box unchanged.
    static void chooseText(QComboBox& box, const QString& start)
    {
        for (int index = 0; index < box.count(); ++index) {
            if (box.itemText(index).startsWith(start)) {
                box.setCurrentIndex(index);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << start.toStdString();
    }
    // Types key by key instead of calling setText(), so that the edit treats the text as a
    // person's input and can turn characters away. An empty text leaves the edit empty after the
    // Backspace.
    static void retype(QLineEdit& edit, const QString& text)
    {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
    }

    // The ID in the form the database stores it. The SQL of the fixture uses this value, while the
    // screen shows 0000001.
    const QString key = calctest::stored("0000001");
    // Built in SetUp and not with the fixture, so that a missing engine can lead to a skip.
    std::unique_ptr<IssueWorld> world;
    PassingWriters writers;
    NoPrinter printer;
    QString listedAfter;   // the error mark of the list's row after the entry closed
    ui::ScriptedModalService modal;
    // Declared after modal, which it refers to: members are destroyed in reverse order, so the
    // scope ends while the service still exists.
    ui::ScopedModalService modalScope{modal};
};

// The amount is the price in hundredths of a yen times the units, cut to whole yen in exact
// integers: a floating-point product would lose a yen on prices such as 10.03 yen.
TEST(CareManagementAmount, ThePriceTimesTheUnitsIsCutToWholeYenExactly)
{
    // 1140 x 19999 is 22798860 hundredths, cut to 227988 yen and not rounded up to 227989. 1072 x
    // 1 gives 10 from 10.72. The last case checks that no units make no amount.
    const struct {
        int tanka;
        qint64 units;
        qint64 amount;
    } cases[] = {{1003, 100, 1003}, {1000, 1, 10}, {1072, 1, 10}, {1140, 19999, 227988}, {1003, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Tfrm_RKD00450::AmountOf(c.tanka, c.units), c.amount) << c.tanka << " x " << c.units;
}

// The entry exists only while withEntry runs the action, so what it shows is copied into locals
// there. The comparisons follow after both screens have closed, next to what the database then
// holds.
TEST_P(CareManagementEntry, AClaimOpenedFromTheListCorrectedAndSaved)
{
    addClaim({});
    QStringList labels, levels, errorsBefore, errorsAfter;
    QString level, code, units, amount, manager, number, unitsAfterCode, amountAfterCode;
    // Both flags start at the value that fails the test, so an action that did not run cannot
    // pass.
    bool changedAfterSave = true, asked = false;
    withEntry([&](Tfrm_RKD00450& entry) {
        labels = QStringList{entry.lblSeikyuNengetu->text(), entry.lblTeikyoNengetu->text(), entry.lblSeikyuKubun->text(),
                             entry.lblJigyosyoID->text(), entry.lblJigyosyoName->text(), entry.lblRiyosyaID->text(),
                             entry.lblRiyosyaName->text(), entry.lblTanisuTanka->text(), entry.lblHokensyaCD->text(),
                             entry.lblKohiFutansyaID->text(), entry.lblKohiJyukyusyaID->text(), entry.lblHiHokensyaCD->text(),
                             entry.lblSeibetu->text(), entry.lblSeinengappi->text()};
        levels = items(*entry.cbYokaigoJyotaiKubun);
        level = entry.cbYokaigoJyotaiKubun->currentText();
        code = entry.cbServiceCode->currentText();
        units = entry.edTanisuu->text();
        amount = entry.edSeikyuKingaku->text();
        manager = entry.cbSienSenmoninCD->currentText();
        number = entry.edSienSenmoninNO->text();
        errorsBefore = lines(*entry.lboErr);
        // Filling the controls on opening must not count as an edit, or closing an untouched claim
        // would ask to save it.
        EXPECT_FALSE(entry.Changed());
        EXPECT_FALSE(entry.ReadOnly());
        EXPECT_TRUE(entry.bibRepUpd->isEnabled());
        // isVisibleTo(&entry) asks whether the control would show together with the entry, so the
        // answer does not depend on the entry's own visibility.
        EXPECT_TRUE(entry.edTekiyo->isVisibleTo(&entry));
        EXPECT_TRUE(entry.dtpTodokedeDate->isVisibleTo(&entry));
        // Staff 2 is absent although placed in the same office, and the choice of nobody comes
        // first.
        EXPECT_EQ(items(*entry.cbSienSenmoninCD),
                  (QStringList{QStringLiteral("(設定しない)"), QStringLiteral("高橋 恵子"), QStringLiteral("小林 直子")}));

        // Another code: its units, and the amount at the unit price.
        chooseText(*entry.cbServiceCode, QStringLiteral("43･1121"));
        // Choosing the code is all that happened so far, so both values were put there by the
        // entry itself: 1300 units and 1300 x 1140 / 100 = 14820 yen.
        unitsAfterCode = entry.edTanisuu->text();
        amountAfterCode = entry.edSeikyuKingaku->text();
        EXPECT_TRUE(entry.Changed());
        // The recipient's care level and the end of the certification corrected.
        entry.PageControl1->setCurrentIndex(Tfrm_RKD00450::kPageRiyosya);
        chooseText(*entry.cbYokaigoJyotaiKubun, QStringLiteral("要介護３"));
        entry.dtpEndDate->setDate(QDate(2009, 2, 28));
        entry.PageControl1->setCurrentIndex(Tfrm_RKD00450::kPageMeisai);
        chooseText(*entry.cbSienSenmoninCD, QStringLiteral("小林"));
        // Choosing the manager brings in the number of that person's master row, and the edit
        // stays open for typing over it.
        EXPECT_EQ(entry.edSienSenmoninNO->text(), QStringLiteral("13055555"));
        EXPECT_TRUE(entry.edSienSenmoninNO->isEnabled());
        entry.edTekiyo->setFocus();
        entry.edTekiyo->setText(QStringLiteral("初回"));
        entry.dtpTodokedeDate->setDate(QDate(2008, 5, 12));
        // mkpath also succeeds when the folder exists. Each engine's run writes the same two file
        // names, so the pictures left are those of the last run.
        QDir().mkpath(kShots);
        EXPECT_TRUE(ui::grabToPng(entry, QDir(kShots).filePath(QStringLiteral("entry.png"))));
        entry.PageControl1->setCurrentIndex(Tfrm_RKD00450::kPageRiyosya);
        EXPECT_TRUE(ui::grabToPng(entry, QDir(kShots).filePath(QStringLiteral("entry-recipient.png"))));

        // The question comes up inside the click, so its answer has to be waiting before the click
        // is made.
        messages().queueAnswer(MessageAnswer::Yes);
        entry.bibRepUpd->click();
        asked = shown().contains(QStringLiteral("保存しますか？"));
        // A save that went through clears Changed(). The other tests use the same sign to tell a
        // save from a refusal or a failure.
        changedAfterSave = entry.Changed();
        errorsAfter = lines(*entry.lboErr);
        // Saved: closing asks nothing.
        const std::size_t before = messages().messages().size();
        entry.bibEnd->click();
        EXPECT_EQ(messages().messages().size(), before) << qPrintable(shown());
    });
    // Dates appear in Japanese eras: 2008 is 平成20 (2008 - 1988) and 1938 is 昭和13 (1938 - 1925).
    EXPECT_EQ(labels, (QStringList{QStringLiteral("平成20年11月"), QStringLiteral("平成20年10月"), QStringLiteral("新規請求"),
                                   QStringLiteral("1370100011"), QStringLiteral("デモ在宅ケアセンター"), QStringLiteral("0000001"),
                                   QStringLiteral("山田 太郎"), QStringLiteral("11.40円"), QStringLiteral("139998"),
                                   QStringLiteral("（なし）"), QStringLiteral("0012345"), QStringLiteral("0000012345"),
                                   QStringLiteral("男"), QStringLiteral("昭和13年05月03日")}))
        << qPrintable(labels.join(u'|'));
    EXPECT_EQ(levels.size(), 8);
    EXPECT_EQ(level, QStringLiteral("要介護２"));
    // An entry of the code box starts with type, item and name and ends with the units, so both
    // ends are checked and the spacing between them is left open.
    EXPECT_TRUE(code.startsWith(QStringLiteral("43･1111 居宅介護支援Ⅰ１"))) << qPrintable(code);
    EXPECT_TRUE(code.endsWith(QStringLiteral("1000"))) << qPrintable(code);
    EXPECT_EQ(units, QStringLiteral("1000"));
    EXPECT_EQ(amount, QStringLiteral("11400"));
    EXPECT_EQ(manager, QStringLiteral("高橋 恵子"));
    EXPECT_EQ(number, QStringLiteral("13012345"));
    EXPECT_EQ(errorsBefore.size(), 1);
    EXPECT_TRUE(errorsBefore.value(0).startsWith(QStringLiteral("5001：届出年月日"))) << qPrintable(errorsBefore.value(0));
    EXPECT_EQ(unitsAfterCode, QStringLiteral("1300"));
    EXPECT_EQ(amountAfterCode, QStringLiteral("14820"));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(changedAfterSave) << qPrintable(shown());
    EXPECT_TRUE(errorsAfter.isEmpty()) << "the check ran again: " << qPrintable(errorsAfter.join(u'|'));
    EXPECT_EQ(fee(), QStringList{QStringLiteral("431121|1300|14820|5|13055555|初回|20080512")});
    // The level went from 4 to 5, the code of 要介護３, and the end to 20090228. The remaining fields
    // are those addClaim stored, so the save carried the unedited columns over.
    EXPECT_EQ(recipient(), QStringList{QStringLiteral("5|20080401|20090228|1|1|1|山田 太郎|1")});
    EXPECT_EQ(world->rows(QStringLiteral("select SEQNO, サービス項目コード, 単位数 from RECEIPT.居宅SVC計画費情報明細")),
              QStringList{QStringLiteral("1|1111|1000")})
        << "the detail lines stay as they were";
    EXPECT_EQ(listedAfter, QStringLiteral("○")) << "the list shows the claim free of errors";
}

// One stored claim serves all the cases, because none of them may write. The rows read here are
// the yardstick after each case.
TEST_P(CareManagementEntry, EachRefusalOfTheSave)
{
    addClaim({});
    const QStringList feeBefore = fee();
    const QStringList recipientBefore = recipient();
    // Typing 90000 units is refused through the amount they produce: 90000 x 1140 / 100 = 1026000
    // yen has seven digits. 999999 is the largest amount that gets through to the question. In the
    // date case the end becomes 2008/03/31, a day before the start.
    const struct {
        const char* name;
        std::function<void(Tfrm_RKD00450&)> edit;
        const char* told;
        int page;   // -1: no refusal
    } cases[] = {
        {"no care level", [](Tfrm_RKD00450& e) { e.cbYokaigoJyotaiKubun->setCurrentIndex(-1); },
         "要介護認定区分を選択して下さい", Tfrm_RKD00450::kPageRiyosya},
        {"the end before the start",
         [](Tfrm_RKD00450& e) { e.dtpEndDate->setDate(e.dtpStartDate->date().addDays(-1)); },
         "要介護認定有効期間の終了日が開始日より小さくなっています", Tfrm_RKD00450::kPageRiyosya},
        {"no service code", [](Tfrm_RKD00450& e) { e.cbServiceCode->setCurrentIndex(-1); }, "サービスコードを選択して下さい",
         Tfrm_RKD00450::kPageMeisai},
        {"no units", [](Tfrm_RKD00450& e) { retype(*e.edTanisuu, QString()); }, "単位数を入力して下さい",
         Tfrm_RKD00450::kPageMeisai},
        {"no amount", [](Tfrm_RKD00450& e) { retype(*e.edSeikyuKingaku, QString()); }, "請求金額を入力して下さい",
         Tfrm_RKD00450::kPageMeisai},
        {"an amount of seven digits", [](Tfrm_RKD00450& e) { retype(*e.edSeikyuKingaku, QStringLiteral("1000000")); },
         "請求金額が６桁を超えています", Tfrm_RKD00450::kPageMeisai},
        {"seven digits from the units", [](Tfrm_RKD00450& e) { retype(*e.edTanisuu, QStringLiteral("90000")); },
         "請求金額が６桁を超えています", Tfrm_RKD00450::kPageMeisai},
        // Six digits pass the checks; the save is then declined.
        {"an amount of six digits", [](Tfrm_RKD00450& e) { retype(*e.edSeikyuKingaku, QStringLiteral("999999")); },
         "保存しますか？", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString told, caption;
        // -2 is neither a page nor the table's -1, so a refusal's page cannot be matched by an
        // action that did not run.
        int page = -2;
        int startPage = -2;
        bool changed = false;
        withEntry([&](Tfrm_RKD00450& entry) {
            // Started from the other page, so that the refusal's page shows.
            entry.PageControl1->setCurrentIndex(c.page == Tfrm_RKD00450::kPageMeisai ? Tfrm_RKD00450::kPageRiyosya
                                                                                    : Tfrm_RKD00450::kPageMeisai);
            // For the case without a refusal this is the detail page, and the entry has to stay on
            // it.
            startPage = entry.PageControl1->currentIndex();
            c.edit(entry);
            // Drops what was shown up to here, so that the first message read below is the one the
            // save produced.
            messages().clear();
            // Only the case that passes the checks reaches the save question. An answer queued for
            // a refusal would be left over and taken by the next question.
            if (c.page < 0)
                messages().queueAnswer(MessageAnswer::No);
            entry.bibRepUpd->click();
            // front() on an empty container is undefined, so a silent save gives an empty text,
            // which then fails the comparison with the expected words.
            told = messages().messages().empty() ? QString() : messages().messages().front().text;
            caption = messages().messages().empty() ? QString() : messages().messages().front().caption;
            page = entry.PageControl1->currentIndex();
            changed = entry.Changed();
            // Closing the changed claim asks; No leaves it as stored.
            messages().queueAnswer(MessageAnswer::No);
            entry.bibEnd->click();
            EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("内容が変更されています"))) << qPrintable(shown());
        });
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << qPrintable(told);
        // Refusals carry the screen's caption and bring up the page with the control at fault.
        if (c.page >= 0) {
            EXPECT_EQ(caption, QStringLiteral("様式７：居宅介護支援"));
            EXPECT_EQ(page, c.page);
        } else {
            EXPECT_EQ(page, startPage);
        }
        EXPECT_TRUE(changed);
        EXPECT_EQ(messages().pendingAnswers(), 0u) << "every question was asked";
        EXPECT_EQ(fee(), feeBefore);
        EXPECT_EQ(recipient(), recipientBefore);
    }
}

// Counts the statements of one good save, then repeats the save with the first statement failing,
// then the second, and so on. It all happens in one open entry, because the person's values have
// to survive a failure and be savable afterwards.
TEST_P(CareManagementEntry, AFailureAtAnyStatementOfTheSaveLeavesTheClaimAsBefore)
{
    addClaim({});
    withEntry([&](Tfrm_RKD00450& entry) {
        // The statements of one save, counted on a save that succeeds.
        qint64 statements = 0;
        {
            // The failing position lies far beyond what a save executes, so this injector serves
            // as a counter.
            db::testing::FaultInjector probe(world->database(), 1000000);
            retype(*entry.edTanisuu, QStringLiteral("1001"));
            messages().queueAnswer(MessageAnswer::Yes);
            entry.bibRepUpd->click();
            // Read while the injector still exists; it goes away with this block.
            statements = probe.statementsSeen();
        }
        ASSERT_FALSE(entry.Changed()) << qPrintable(shown());
        // Guards the loop below: with a count near zero it would make few or no rounds and prove
        // little.
        ASSERT_GT(statements, 4);
        int failedSaves = 0;
        for (qint64 failing = 1; failing <= statements; ++failing) {
            // Each round types a value not yet stored, 1002 for the first statement, 1003 for the
            // second. The entry is thus changed before the click, and a partial write would show
            // in the snapshot.
            retype(*entry.edTanisuu, QString::number(1001 + failing));
            // Taken before the injector is set up, so the snapshot's own queries are neither
            // counted nor made to fail.
            const QStringList before = db::testing::databaseSnapshot(world->database());
            {
                // Limited to this block so that the fault is gone before the checks below read the
                // database.
                db::testing::FaultInjector fault(world->database(), failing);
                messages().queueAnswer(MessageAnswer::Yes);
                entry.bibRepUpd->click();
            }
            // Checked in every round, whether the save went through or not, since a transaction
            // left open would spoil the rounds after it.
            EXPECT_FALSE(world->database().inTransaction()) << failing;
            // Still changed means the save failed, and then the database must match the snapshot.
            // A round whose save went through in spite of the fault is not compared; the count
            // after the loop sees to it that enough rounds did fail.
            if (entry.Changed()) {
                ++failedSaves;
                EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before) << "statement " << failing;
                EXPECT_EQ(entry.edTanisuu->text(), QString::number(1001 + failing)) << "the person's values stay";
            }
        }
        // Every statement of the two records' writes fails the save.
        EXPECT_GE(failedSaves, 4) << "of " << statements << " statements";
        // A last save without a fault shows that the failures before it left the entry able to
        // work.
        messages().queueAnswer(MessageAnswer::Yes);
        entry.bibRepUpd->click();
        EXPECT_FALSE(entry.Changed());
    });
    const QStringList stored = fee();
    ASSERT_EQ(stored.size(), 1);
    // Only the code is compared, because the units saved last depend on how many statements the
    // save has.
    EXPECT_TRUE(stored.front().startsWith(QStringLiteral("431111|")));
    EXPECT_EQ(recipient().size(), 1) << "the recipient record replaced, never lost";
    // Each save in the loop had one answer queued, so a zero here means every one of them got as
    // far as its question.
    EXPECT_EQ(messages().pendingAnswers(), 0u);
}

TEST_P(CareManagementEntry, AConfirmedClaimIsReadOnly)
{
    addClaim({.kakutei = "2008/11/05"});
    // The whole database is compared, not just fee(), so a write to any table would be noticed.
    const QStringList before = db::testing::databaseSnapshot(world->database());
    QStringList enabled;
    std::size_t messagesBefore = 0, messagesAfter = 0;
    QStringList errors;
    withEntry([&](Tfrm_RKD00450& entry) {
        EXPECT_TRUE(entry.ReadOnly());
        // The element type is spelled out because the controls are of different classes and a bare
        // braced list would not deduce a common pointer. Collecting the names makes a failure tell
        // which controls were left open.
        for (QWidget* control : std::initializer_list<QWidget*>{entry.cbYokaigoJyotaiKubun, entry.dtpStartDate, entry.dtpEndDate,
                                                                entry.cbServiceCode, entry.edTanisuu, entry.edSeikyuKingaku,
                                                                entry.edTekiyo, entry.edSienSenmoninNO, entry.dtpTodokedeDate,
                                                                entry.cbSienSenmoninCD, entry.bibRepUpd})
            if (control->isEnabled())
                enabled << control->objectName();
        errors = lines(*entry.lboErr);
        messagesBefore = messages().messages().size();
        entry.bibRepUpd->click();   // disabled: nothing
        entry.bibEnd->click();
        messagesAfter = messages().messages().size();
    });
    EXPECT_TRUE(enabled.isEmpty()) << qPrintable(enabled.join(u','));
    EXPECT_EQ(errors.size(), 1) << "the error list still shows";
    EXPECT_EQ(messagesAfter, messagesBefore) << "closing asks nothing: " << qPrintable(shown());
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
}

// The fee revision of April 2006: eight care levels and the remarks and care-manager controls
// from it, six levels and none of them before; a level without an entry selects none and
// the save stops at it.
TEST_P(CareManagementEntry, TheCareLevelsAndControlsOfTheRevision)
{
    // An empty levels list means the case does not compare them again; an empty selected text
    // means no level is chosen. The same stored code reads differently on each side of the
    // revision: 2 is 要支援 for March 2006 and 要支(経) for April.
    const struct {
        int claimYM, serviceYM, careLevel;
        const char* code;
        QStringList levels;
        const char* selected;
        bool revisionControls;
    } cases[] = {
        {200604, 200603, 4, "431111",
         {QStringLiteral("要支援"), QStringLiteral("要介護１"), QStringLiteral("要介護２"), QStringLiteral("要介護３"),
          QStringLiteral("要介護４"), QStringLiteral("要介護５")},
         "要介護２", false},
        {200604, 200603, 2, "431111", {}, "要支援", false},
        {200605, 200604, 4, "431111",
         {QStringLiteral("要支援１"), QStringLiteral("要支援２"), QStringLiteral("要支(経)"), QStringLiteral("要介護１"),
          QStringLiteral("要介護２"), QStringLiteral("要介護３"), QStringLiteral("要介護４"), QStringLiteral("要介護５")},
         "要介護２", true},
        {200605, 200604, 8, "431111", {}, "要支援１", true},
        {200605, 200604, 2, "431111", {}, "要支(経)", true},
        {200605, 200604, 1, "431111", {}, "", true},    // 非該当
        {200605, 200604, 10, "431111", {}, "", true},   // 事業対象者
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.serviceYM) + " level " + std::to_string(c.careLevel));
        // All cases use the same recipient, and withEntry expects a single claim in the list, so
        // the six tables are emptied before the next claim is stored.
        world->execute(QStringLiteral("delete from RECEIPT.利用者請求情報"));
        world->execute(QStringLiteral("delete from RECEIPT.利用者情報"));
        world->execute(QStringLiteral("delete from RECEIPT.居宅SVC計画費情報"));
        world->execute(QStringLiteral("delete from RECEIPT.居宅SVC計画費情報明細"));
        world->execute(QStringLiteral("delete from RECEIPT.事業所情報"));
        world->execute(QStringLiteral("delete from RECEIPT.利用者エラーログ"));
        addClaim({.claimYM = c.claimYM, .serviceYM = c.serviceYM, .careLevel = c.careLevel, .serviceCode = c.code});
        QStringList levels;
        QString selected, told;
        bool controls = false, codeChosen = false;
        withEntry(
            [&](Tfrm_RKD00450& entry) {
                levels = items(*entry.cbYokaigoJyotaiKubun);
                selected = entry.cbYokaigoJyotaiKubun->currentText();
                codeChosen = entry.cbServiceCode->currentIndex() >= 0;
                // True only if all four controls show. The two captions are then held against this
                // result, so a caption cannot stay behind without its control.
                controls = entry.edTekiyo->isVisibleTo(&entry) && entry.cbSienSenmoninCD->isVisibleTo(&entry)
                           && entry.edSienSenmoninNO->isVisibleTo(&entry) && entry.lblTekiyo->isVisibleTo(&entry);
                EXPECT_EQ(controls, entry.lblSienSenmoninNO->isVisibleTo(&entry));
                EXPECT_EQ(controls, entry.lblSienSenmoninCD->isVisibleTo(&entry));
                messages().clear();
                // Without a level the save stops at its check and asks nothing, so an answer
                // queued for that case would still be pending at the end.
                if (*c.selected != '\0')
                    messages().queueAnswer(MessageAnswer::No);   // the save's question
                entry.bibRepUpd->click();
                told = messages().messages().empty() ? QString() : messages().messages().front().text;
                // Nothing was edited and the save was declined or refused, so closing asks no
                // question and needs no answer.
                entry.bibEnd->click();
            },
            c.claimYM);
        if (!c.levels.isEmpty()) {
            EXPECT_EQ(levels, c.levels);
        }
        EXPECT_EQ(selected, QString::fromUtf8(c.selected));
        EXPECT_EQ(controls, c.revisionControls);
        EXPECT_TRUE(codeChosen) << "the code of the month's revision";
        const bool levelChosen = *c.selected != '\0';
        EXPECT_TRUE(told.contains(levelChosen ? QStringLiteral("保存しますか？") : QStringLiteral("要介護認定区分を選択して下さい")))
            << qPrintable(told);
        EXPECT_EQ(messages().pendingAnswers(), 0u);
        messages().clear();
    }
}

// The entry at the size it opens with, before the 2006 revision and after it (which shows
// the care manager and the remark): no caption cut, no controls over each other or outside
// the window, and a title naming the screen.
TEST_P(CareManagementEntry, TheEntryOfEachRevisionIsLaidOutWhole)
{
    // 200603 is the last service month before the revision and 200810 lies well after it, so each
    // set of controls is laid out once.
    for (const auto& [claimYM, serviceYM] : {std::pair{200604, 200603}, std::pair{200811, 200810}}) {
        SCOPED_TRACE(claimYM);
        for (const char* table : {"利用者請求情報", "利用者情報", "居宅SVC計画費情報", "居宅SVC計画費情報明細", "事業所情報", "利用者エラーログ"})
            world->execute(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        addClaim({.claimYM = claimYM, .serviceYM = serviceYM});
        bool looked = false;
        withEntry(
            [&](Tfrm_RKD00450& entry) {
                looked = true;
                // Runs while the entry is open at its initial size; the faults come back as texts
                // and are printed one to a line.
                const QStringList faults = layoutcheck::LayoutChecker().faults(entry);
                EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
                entry.setModalResult(1);
            },
            claimYM);
        // Without this flag the test would pass with no layout examined if the entry did not open.
        EXPECT_TRUE(looked);
    }
}

// "閉じる" after an edit: Yes saves without asking "保存しますか？" and closes, No closes and
// writes nothing, Cancel keeps the screen open.
TEST_P(CareManagementEntry, ClosingAfterAnEdit)
{
    addClaim({});
    const struct {
        MessageAnswer answer;
        bool saved;
        bool open;
    } cases[] = {
        {MessageAnswer::Yes, true, false},
        {MessageAnswer::No, false, false},
        {MessageAnswer::Cancel, false, true},
    };
    // Raised before each use, so the cases type 1101, 1102 and 1103. None of these is already
    // stored, which makes each one a real change.
    int units = 1100;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ++units;
        const QStringList before = fee();
        bool open = false;
        QStringList texts;
        withEntry([&](Tfrm_RKD00450& entry) {
            retype(*entry.edTanisuu, QString::number(units));
            messages().clear();
            // One answer is queued although the Yes case also saves: the save started by closing
            // must not ask for a second one.
            messages().queueAnswer(c.answer);
            entry.bibEnd->click();
            // Clicking bibEnd leaves the result at mrNone when the closing was cancelled.
            open = entry.modalResult() == ui::mrNone;
            for (const ui::Message& message : messages().messages())
                texts << message.text;
            // After Cancel the entry is closed by a second attempt, answered No. The texts were
            // collected before it, so its question does not count among them.
            if (open) {
                messages().queueAnswer(MessageAnswer::No);
                entry.bibEnd->click();
            }
        });
        EXPECT_EQ(open, c.open);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.front().contains(QStringLiteral("内容が変更されています"))) << qPrintable(texts.join(u'|'));
        EXPECT_EQ(texts.size(), 1) << "no question of the save's own: " << qPrintable(texts.join(u'|'));
        const QStringList after = fee();
        ASSERT_EQ(after.size(), 1);
        // section() counts fields from zero, so 1 to 2 are units and amount. Integer division cuts
        // like the entry does: 1101 x 1140 / 100 is 12551, not 12551.4.
        if (c.saved)
            EXPECT_EQ(after.front().section(u'|', 1, 2), QStringLiteral("%1|%2").arg(units).arg(units * 1140 / 100));
        else
            EXPECT_EQ(after, before);
    }
}

// A recipient without benefit ("H...") has no notification date shown; the save writes the
// date the picker got when the screen opened. A staff member in charge who is no longer a
// care manager of the office leaves "(設定しない)" chosen and the stored number in its edit;
// the save writes no staff with that number.
TEST_P(CareManagementEntry, AHiddenNotificationDateAndAStaffMemberNoLongerListed)
{
    // SetUp places staff 1, 2 and 5 in the office, so the box has no entry for 9.
    addClaim({.hihokenNo = "H000012345", .staffCD = 9});
    bool dateShown = true;
    QString manager, number;
    withEntry([&](Tfrm_RKD00450& entry) {
        dateShown = entry.dtpTodokedeDate->isVisibleTo(&entry) || entry.lblTodokedeDate->isVisibleTo(&entry);
        manager = entry.cbSienSenmoninCD->currentText();
        number = entry.edSienSenmoninNO->text();
        // An edit unrelated to date and manager, so whatever the save writes for those two comes
        // from how the entry was filled.
        retype(*entry.edTanisuu, QStringLiteral("1200"));
        messages().queueAnswer(MessageAnswer::Yes);
        entry.bibRepUpd->click();
        EXPECT_FALSE(entry.Changed()) << qPrintable(shown());
    });
    EXPECT_FALSE(dateShown);
    EXPECT_EQ(manager, QStringLiteral("(設定しない)"));
    EXPECT_EQ(number, QStringLiteral("13012345"));
    // 1200 units make 13680 yen. The stored 20080401 gives way to the current date, -1 stands for
    // no staff member, and the manager's number is kept although nobody is chosen.
    EXPECT_EQ(fee(), QStringList{QStringLiteral("431111|1200|13680|-1|13012345|-|%1")
                                     .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))});
}

// "編集" opens the entry for a care-management claim of a service month up to March 2009;
// later ones are kept by the care-management module and open nothing here.
TEST_P(CareManagementEntry, TheEntryServesServiceMonthsBeforeApril2009)
{
    // The two service months lie on either side of the limit, each claimed one month later.
    const struct {
        int claimYM, serviceYM;
        bool opens;
    } cases[] = {{200904, 200903, true}, {200905, 200904, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceYM);
        for (const char* table : {"利用者請求情報", "利用者情報", "居宅SVC計画費情報", "居宅SVC計画費情報明細", "事業所情報", "利用者エラーログ"})
            world->execute(QStringLiteral("delete from RECEIPT.%1").arg(QString::fromUtf8(table)));
        addClaim({.claimYM = c.claimYM, .serviceYM = c.serviceYM});
        messages().clear();
        // The list is built here and not through withEntry, because withEntry counts on the entry
        // opening.
        Tfrm_RKD00410 list;
        list.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), c.claimYM, *rtl::fromMonthKey(c.claimYM), 6,
                      *world->master);
        list.SetDatabase(&world->database());
        list.SetRecordWriters(writers);
        list.SetPrinter(printer);
        // Starts the record of shown forms afresh, so that a form of the case before cannot answer
        // for this one.
        modal.clear();
        QStringList shownClasses;
        modal.queueAction([&](ui::Form&) {
            ASSERT_EQ(list.Itiran->topLevelItemCount(), 1) << qPrintable(shown());
            // Queued only where an entry is expected. In the other case the action would be left
            // waiting and show up in the pending count below.
            if (c.opens)
                modal.queueAction([](ui::Form& screen) {
                    EXPECT_EQ(screen.objectName(), QStringLiteral("frm_RKD00450"));
                    screen.setModalResult(1);
                });
            list.bibUpdate->click();
            list.bibEnd->click();
        });
        EXPECT_EQ(list.showModal(), 1);
        // The list itself is also among the shown forms, so the check looks for the entry's name
        // and not for an empty record.
        for (const ui::ShownForm& form : modal.shownForms())
            shownClasses << form.objectName;
        EXPECT_EQ(shownClasses.contains(QStringLiteral("frm_RKD00450")), c.opens) << qPrintable(shownClasses.join(u','));
        EXPECT_EQ(modal.pendingAnswers(), 0u);
        // A later statement belongs to the care-management module, which is not installed
        // here: the edit does nothing and shows nothing.
        if (!c.opens)
            EXPECT_TRUE(messages().messages().empty()) << qPrintable(shown());
    }
}

// The units, amount and care-manager number take digits only.
TEST_P(CareManagementEntry, TheNumberEditsTakeDigitsOnly)
{
    addClaim({});
    QStringList typed;
    withEntry([&](Tfrm_RKD00450& entry) {
        for (TZXEdit* edit : {entry.edTanisuu, entry.edSeikyuKingaku, entry.edSienSenmoninNO}) {
            edit->setFocus();
            // The letter, the hyphen and the space are dropped one by one while the digits around
            // them are taken, which leaves 1234.
            retype(*edit, QStringLiteral("12a-3 4"));
            typed << edit->objectName() + u'=' + edit->text();
        }
        // The typing changed the claim, so closing asks; No leaves the stored values alone.
        messages().queueAnswer(MessageAnswer::No);
        entry.bibEnd->click();
    });
    EXPECT_EQ(typed, (QStringList{QStringLiteral("edTanisuu=1234"), QStringLiteral("edSeikyuKingaku=1234"),
                                  QStringLiteral("edSienSenmoninNO=1234")}));
}

// A claim whose records went missing after the list was read: the entry tells which, with no
// caption, and stays open with nothing written; "保存" stops at its checks and "閉じる"
// closes without a question.
TEST_P(CareManagementEntry, AClaimWhoseRecordsAreMissing)
{
    // The office is not deleted but renumbered to 99 and back, so its row returns exactly as it
    // was. The other two cases restore by storing the whole claim again.
    const struct {
        const char* name;
        const char* remove;
        const char* restore;   // nullptr: the claim stored afresh
        const char* told;
    } cases[] = {
        {"no care-plan fee record", "delete from RECEIPT.居宅SVC計画費情報", nullptr, "居宅サービス計画費情報がありません。"},
        {"no recipient record", "delete from RECEIPT.利用者情報", nullptr, "利用者情報がありません。"},
        {"no office", "update BASIC.事業所マスタ set 事業所ＣＤ = 99 where 事業所ＣＤ = 1",
         "update BASIC.事業所マスタ set 事業所ＣＤ = 1 where 事業所ＣＤ = 99", "事業所情報がありません。"},
    };
    addClaim({});
    const QStringList before = db::testing::databaseSnapshot(world->database());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts, captions;
        bool changed = true;
        std::size_t beforeClose = 0, afterClose = 0;
        withEntry(
            [&](Tfrm_RKD00450& entry) {
                // The removal step cleared the messages, so what is found here was shown while the
                // entry opened.
                for (const ui::Message& message : messages().messages()) {
                    texts << message.text;
                    captions << message.caption;
                }
                changed = entry.Changed();
                entry.bibRepUpd->click();
                // With no claim loaded no care level is chosen, so the save stops at that check
                // and reaches neither its question nor a write.
                texts << messages().lastMessage().text;
                beforeClose = messages().messages().size();
                entry.bibEnd->click();
                afterClose = messages().messages().size();
            },
            200811,
            [&] {
                world->execute(QString::fromUtf8(c.remove));
                messages().clear();
            });
        // One text from opening and one from the save. As the assertion ends the test on any other
        // number, front() below has something to return in both lists.
        ASSERT_EQ(texts.size(), 2) << qPrintable(texts.join(u'|'));
        EXPECT_EQ(texts.front(), QString::fromUtf8(c.told));
        EXPECT_NE(captions.front(), QStringLiteral("様式７：居宅介護支援")) << "no caption of the screen's own";
        EXPECT_EQ(texts.back(), QStringLiteral("要介護認定区分を選択して下さい"));
        EXPECT_FALSE(changed);
        EXPECT_EQ(afterClose, beforeClose) << "closing asks nothing";
        if (c.restore != nullptr) {
            world->execute(QString::fromUtf8(c.restore));
        } else {
            // addClaim fills all six tables, so all of them are emptied, not just the one this
            // case removed from.
            for (const char* table : {"利用者請求情報", "利用者情報", "居宅SVC計画費情報", "居宅SVC計画費情報明細", "事業所情報",
                                      "利用者エラーログ"})
                world->execute(QStringLiteral("delete from RECEIPT.%1").arg(QString::fromUtf8(table)));
            addClaim({});
        }
    }
    // Equality after the last case shows two things: the entry wrote nothing, and each case put
    // back everything it took away.
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
}

// Where the checklist went: the texts of each previewed document's pages.
class NotedOutput : public statementforms::StatementOutput {
public:
    // A whole document becomes one string, so the size of previews is the number of documents and
    // a search covers all pages. The second argument is not looked at.
    void preview(report::Document document, int) override
    {
        QStringList texts;
        for (const report::Page& page : document.pages)
            texts << page.texts();
        previews << texts.join(u'|');
    }
    // Reports success without printing; the counter lets the test show that a preview did not
    // print.
    bool print(report::Document, int) override
    {
        ++prints;
        return true;
    }
    QStringList previews;
    int prints = 0;
};

// "ｴﾗｰ一覧" previews the data-error checklist of the list's office and claim month, every
// form; with no logged error it says so and previews nothing.
TEST_P(CareManagementEntry, TheListsErrorListPreviewsTheOfficesChecklist)
{
    // Brings the one logged error of November 2008 that the checklist is expected to show.
    addClaim({});
    // A logged error of another claim month stays off the list's checklist.
    world->execute(QStringLiteral("insert into RECEIPT.利用者エラーログ (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                  " 被保険者番号, 様式ＣＤ, エラー番号, 枝番, エラー内容) values (200812, 200811, 1, 1, '%1',"
                                  " '0000012345', 6, 5001, 1, 'サービスコード')")
                       .arg(key));
    NotedOutput output;
    QString told;
    // Each call builds a new list, so the second one works on the error log as it is after the
    // delete. output is declared outside and keeps what both calls previewed.
    const auto open = [&](const std::function<void(Tfrm_RKD00410&)>& action) {
        Tfrm_RKD00410 list;
        list.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), 200811, *rtl::fromMonthKey(200811), 6, *world->master);
        list.SetDatabase(&world->database());
        list.SetRecordWriters(writers);
        list.SetPrinter(printer);
        list.SetDocumentOutput(output);
        modal.queueAction([&](ui::Form&) {
            EXPECT_EQ(list.bibErrPrev->text(), QStringLiteral("ｴﾗｰ一覧"));
            action(list);
            list.bibEnd->click();
        });
        EXPECT_EQ(list.showModal(), 1);
    };
    open([&](Tfrm_RKD00410& list) { list.bibErrPrev->click(); });
    // Has to hold before front() is used on the next line.
    ASSERT_EQ(output.previews.size(), 1) << qPrintable(shown());
    const QString page = output.previews.front();
    EXPECT_TRUE(page.contains(QStringLiteral("1370100011"))) << qPrintable(page);
    EXPECT_TRUE(page.contains(QStringLiteral("デモ在宅ケアセンター"))) << qPrintable(page);
    EXPECT_TRUE(page.contains(QStringLiteral("届出年月日"))) << qPrintable(page);
    EXPECT_FALSE(page.contains(QStringLiteral("サービスコード"))) << "only the claim month's errors: " << qPrintable(page);

    // Removes just the errors of claim month 200811. The row of 200812 is still there, so the
    // message that there is no data also shows that the other month is left out.
    world->execute(QStringLiteral("delete from RECEIPT.利用者エラーログ where 請求年月 = 200811"));
    open([&](Tfrm_RKD00410& list) {
        messages().clear();
        list.bibErrPrev->click();
        told = messages().lastMessage().text;
    });
    EXPECT_EQ(output.previews.size(), 1) << "nothing more previewed";
    EXPECT_TRUE(told.contains(QStringLiteral("表示又は印刷すべきデータがありません。"))) << qPrintable(told);
    EXPECT_EQ(output.prints, 0);
}

// Runs every TEST_P once per engine and puts the engine into the test's name. The plain TEST on
// the amount needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, CareManagementEntry, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
