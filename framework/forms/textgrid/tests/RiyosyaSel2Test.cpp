// The second-generation recipient selector on both engines: the quick menu's kana rows,
// planned and ended recipients, the selection history it writes and shows, the search
// through the selection screen, clearing, and the read-only look.

#include "framework/forms/textgrid/ZXRiyosyaSel2.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include "platform/db/Query.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Prepares six recipients in the BASIC schema, a host context for staff member 501 at organisation
// 2, and a selector bound to a field. Tests build the menu, find items by caption path, trigger
// them and then compare the field, the name box, the change counter and the history table.
class SelectorFixture : public zxtest::HostOnEngine {
protected:
    explicit SelectorFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        // Start and end dates are counted from today, so planned and ended recipients stay in
        // their groups on whatever day the tests run.
        const QDate today = QDate::currentDate();
        const QString longAgo = QStringLiteral("2000/01/01");
        recipient("A1", "山田", "花子", "ﾔﾏﾀﾞ", "ﾊﾅｺ", longAgo, QString());
        recipient("A2", "加藤", "一", "ｶﾄｳ", "ﾊｼﾞﾒ", longAgo, QString());
        recipient("A3", "蒲生", "次郎", "ｶﾞﾓｳ", "ｼﾞﾛｳ", longAgo, QString());
        // Use begins 20 days from now, which makes 和田 a planned recipient and keeps him out of the
        // kana rows.
        recipient("P1", "和田", "三郎", "ﾜﾀﾞ", "ｻﾌﾞﾛｳ", today.addDays(20).toString("yyyy/MM/dd"), QString());
        // The end two months ago lies inside the six-month limit of the ended list; the end eight
        // months ago in the next row lies outside it.
        recipient("E1", "野口", "四郎", "ﾉｸﾞﾁ", "ｼﾛｳ", longAgo, today.addMonths(-2).toString("yyyy/MM/dd"));
        recipient("E0", "大野", "五郎", "ｵｵﾉ", "ｺﾞﾛｳ", longAgo, today.addMonths(-8).toString("yyyy/MM/dd"));
        // Another organisation's recipient is no one's here.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('X1*************', '他', '者', 'ｱｻﾞﾐ', 'ｱ')"));
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) "
                                "values ('X1*************', 9, to_date('2000/01/01', 'yyyy/mm/dd'))"));
        // As the module start-up does: the field reads its names through the host.
        previousServices = zx::installCoreServices(&services);
        // TearDown runs even after a skipped SetUp. The flag tells it whether there is a replaced
        // services pointer to put back.
        installed = true;
        // history() filters on these same two numbers, so a change here must be made there too.
        host.context().inKikanCD = 2;
        host.context().inSyokuinCD = 501;
        // The field is bound after the context is filled. A test that changes the organisation
        // later binds it again so that the lists follow.
        selector.SetRiyosyaID(&field);
        // Counts announcements, not differing values: choosing the recipient already shown also
        // adds one.
        selector.OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ++changes; };
    }

    void TearDown() override
    {
        if (installed)
            zx::installCoreServices(previousServices);
    }

    // Adds one recipient with one period of use at organisation 2. The ID is padded with asterisks
    // to fifteen characters, so "A1" is stored as A1 and thirteen asterisks. An empty end date
    // means the use has not ended.
    void recipient(const char* id, const char* sei, const char* mei, const char* seiKana, const char* meiKana,
                   const QString& from, const QString& to)
    {
        const QString stored = QString::fromLatin1(id).leftJustified(15, QLatin1Char('*'));
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('%1', '%2', '%3', '%4', '%5')")
                     .arg(stored, QString::fromUtf8(sei), QString::fromUtf8(mei), QString::fromUtf8(seiKana),
                          QString::fromUtf8(meiKana)));
        // The third placeholder has no quotes because it receives either the word null or a
        // complete to_date expression.
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) "
                                "values ('%1', 2, to_date('%2', 'yyyy/mm/dd'), %3)")
                     .arg(stored, from,
                          to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(to)));
    }

    // The menu item at the path of captions, none when there is none.
    QAction* item(const QStringList& path) const
    {
        const QMenu* menu = selector.Menu();
        QAction* found = nullptr;
        for (const QString& caption : path) {
            // Cleared at each level; otherwise a missing caption would return the parent item
            // found one level up.
            found = nullptr;
            // Hidden and disabled items are matched too, since tests ask about exactly those
            // states. If a caption occurs twice, the last one wins.
            for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>())
                if (action->text() == caption)
                    found = action;
            if (found == nullptr)
                return nullptr;
            // An item without a submenu gives null here, and a further caption then searches an
            // empty list and ends in a null result.
            menu = found->menu();
        }
        return found;
    }

    // The result is empty for a missing path, for an item without a submenu and for a submenu with
    // no visible item, so an expected empty list alone does not prove that the path exists.
    QStringList captionsUnder(const QStringList& path) const
    {
        QStringList captions;
        QAction* parent = item(path);
        if (parent != nullptr && parent->menu() != nullptr)
            for (const QAction* action : parent->menu()->actions())
                if (action->isVisible())
                    captions.append(action->text());
        return captions;
    }

    // The staff member's history, newest first.
    QStringList history()
    {
        QStringList ids;
        // The query belongs to the host and is reused, so it is closed before the new SQL is set
        // and again after reading.
        db::Query& query = host.query();
        query.close();
        query.setSql(QStringLiteral("select ＩＤ番号 from BASIC.M職員別選択利用者 "
                                    "where サービス機関ＣＤ = 2 and 職員ＣＤ = 501 order by 最終選択日時 desc"));
        query.open();
        // Cuts the padded ID back to its two leading characters, so the test compares "A3" rather
        // than fifteen characters.
        for (; !query.eof(); query.next())
            ids.append(query.field(QStringLiteral("ＩＤ番号")).asText().left(2));
        query.close();
        return ids;
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    bool installed = false;
    // Declared before the selector that points to it, so it is destroyed after the selector.
    TZXRiyosyaID field;
    TZXRiyosyaSel2 selector;
    int changes = 0;
};

using RiyosyaSel2Test = zxtest::OnEngines<SelectorFixture>;

TEST_P(RiyosyaSel2Test, KanaRowsHoldTheRecipientsInUseUnderTheirFirstKana)
{
    // The menu is built on request and its items are dereferenced below, so a failed build has to
    // end the test here.
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_EQ(captionsUnder({"か行", "か"}), (QStringList{"加藤 一", "蒲生 次郎"}));
    EXPECT_EQ(captionsUnder({"や行", "や"}), QStringList{"山田 花子"});
    EXPECT_TRUE(item({"か行"})->isEnabled());
    EXPECT_FALSE(item({"さ行"})->isEnabled());
    // The kana item exists but is hidden, which is why item() must not filter by visibility.
    EXPECT_FALSE(item({"か行", "き"})->isVisible());
    // Planned and ended in the last six months, not the one ended earlier nor another
    // organisation's.
    EXPECT_EQ(captionsUnder({"利用予定者"}), QStringList{"和田 三郎"});
    EXPECT_EQ(captionsUnder({"利用中止者（過去６ヶ月以内）"}), QStringList{"野口 四郎"});
    // Two readings begin with a kana of this row, ｵｵﾉ and ｱｻﾞﾐ. The first recipient ended eight
    // months ago and the second belongs to organisation 9, so the row stays disabled.
    EXPECT_EQ(item({"あ行"}) != nullptr && item({"あ行"})->isEnabled(), false);
    ASSERT_NE(item({"最近選択した利用者"}), nullptr);
    EXPECT_FALSE(item({"最近選択した利用者"})->isEnabled());
    // The clear entry is absent unless ZXRiyosyaClear is set before the menu is built.
    EXPECT_EQ(item({"選択状態をクリアする"}), nullptr);
}

TEST_P(RiyosyaSel2Test, ChoosingFromTheMenuShowsTheRecipientAndRecordsTheHistory)
{
    ASSERT_TRUE(selector.BuildMenu());
    item({"か行", "か", "蒲生 次郎"})->trigger();
    // The field keeps the padded ID, while the name box shows the ID without its asterisks.
    EXPECT_EQ(field.RiyosyaID(), QStringLiteral("A3*************"));
    EXPECT_EQ(field.RiyosyaName(), QStringLiteral("蒲生 次郎"));
    EXPECT_EQ(selector.NameEdit()->text(), QStringLiteral("蒲生 次郎　 [A3]"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(history(), QStringList{"A3"});
    // Chosen some time ago: the next choice is newer even within the same second.
    host.run(QStringLiteral("update BASIC.M職員別選択利用者 set 最終選択日時 = to_date('2024/01/01', 'yyyy/mm/dd')"));

    // The history shows at the next opening, newest first.
    ASSERT_TRUE(selector.BuildMenu());
    // The history list was disabled when the menu was first built; the choice just recorded
    // enables it at this build.
    EXPECT_TRUE(item({"最近選択した利用者"})->isEnabled());
    EXPECT_EQ(captionsUnder({"最近選択した利用者"}), QStringList{"蒲生 次郎"});
    item({"利用予定者", "和田 三郎"})->trigger();
    ASSERT_TRUE(selector.BuildMenu());
    // 蒲生 was moved back to 2024 above, so 和田, chosen now, must come first.
    EXPECT_EQ(captionsUnder({"最近選択した利用者"}), (QStringList{"和田 三郎", "蒲生 次郎"}));

    // The one shown chosen again: still recorded once, still announced.
    item({"最近選択した利用者", "和田 三郎"})->trigger();
    // Three triggers give three announcements, but the repeated choice adds no history row, so the
    // table holds two rows and not three.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(history().size(), 2);
}

TEST_P(RiyosyaSel2Test, AHostThatNamesNoOrganisationListsTheRecipientsOfEveryOrganisation)
{
    // As a module started from the menu: the host names no organisation.
    host.context().inKikanCD = 0;
    // Binding the field again makes the selector read its lists for the changed organisation.
    selector.SetRiyosyaID(&field);
    ASSERT_TRUE(selector.BuildMenu());
    // 他 is registered only at organisation 9 and has the reading ｱｻﾞﾐ, so this item appears only
    // when the lists are not limited to organisation 2.
    EXPECT_EQ(captionsUnder({"あ行", "あ"}), QStringList{"他 者"});
    EXPECT_EQ(captionsUnder({"か行", "か"}), (QStringList{"加藤 一", "蒲生 次郎"}));
    EXPECT_EQ(captionsUnder({"利用予定者"}), QStringList{"和田 三郎"});
    // The six-month limit still holds without an organisation: 大野, who ended eight months ago, is
    // not listed.
    EXPECT_EQ(captionsUnder({"利用中止者（過去６ヶ月以内）"}), QStringList{"野口 四郎"});
    // The choice is kept as the staff member's without an organisation, and shows again.
    ASSERT_NE(item({"あ行", "あ", "他 者"}), nullptr);
    item({"あ行", "あ", "他 者"})->trigger();
    EXPECT_EQ(field.RiyosyaID(), QStringLiteral("X1*************"));
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_EQ(captionsUnder({"最近選択した利用者"}), QStringList{"他 者"});
}

TEST_P(RiyosyaSel2Test, AReadingInFullWidthKatakanaFallsUnderItsKanaRow)
{
    // Only the reading changes and the name stays 山田, so finding the recipient under な proves that
    // the row comes from the reading. The update has to precede the first build, because the lists
    // are then kept.
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 氏名姓カナ = 'ナカムラ', 氏名名カナ = 'ハル' "
                            "where ＩＤ番号 = 'A1*************'"));
    ASSERT_TRUE(selector.BuildMenu());
    ASSERT_NE(item({"な行"}), nullptr);
    EXPECT_TRUE(item({"な行"})->isEnabled());
    EXPECT_EQ(captionsUnder({"な行", "な"}), QStringList{"山田 花子"});
}

// Outside the integrated system a recipient chosen from the quick menu is the field's: the
// host keeps its current recipient (the search's choice becomes it).
TEST_P(RiyosyaSel2Test, AMenuChoiceOutsideTheIntegratedSystemLeavesTheHostsCurrentRecipient)
{
    TTessivaneAppEx menu(TTessivaneAppEx::SameDatabaseAs(host.database()));
    // Takes the menu out of the host context on every way out of the test, including a failed
    // ASSERT. It is declared after the menu and so destroyed first, which keeps the context from
    // pointing to a destroyed object.
    struct Installed {
        TFuncParam& context;
        ~Installed() { context.clMenu = nullptr; }
    } installed{host.context()};
    host.context().clMenu = &menu;
    // Values that match no recipient in the tables, so any overwriting by the choice would show.
    host.context().stRiyosyaID = QStringLiteral("Z9*************");
    host.context().stRiyosyaName = QStringLiteral("前の利用者");
    ASSERT_TRUE(selector.BuildMenu());
    ASSERT_NE(item({"か行", "か", "加藤 一"}), nullptr);
    item({"か行", "か", "加藤 一"})->trigger();
    EXPECT_EQ(field.RiyosyaID_D(), QStringLiteral("A2"));
    EXPECT_EQ(host.context().stRiyosyaID, QStringLiteral("Z9*************"));
    EXPECT_EQ(host.context().stRiyosyaName, QStringLiteral("前の利用者"));
}

TEST_P(RiyosyaSel2Test, ASearchWithoutTheSelectionModuleSaysSoAndChangesNothing)
{
    field.SetRiyosyaID(QStringLiteral("A1"));
    host.context().stSavedTitle = QStringLiteral("フェースシート");
    host.context().stTitle = QStringLiteral("フェースシート");
    int after = 0;
    // Counts calls of the handler that runs after the search button; it is expected once even
    // though no screen opened.
    selector.OnZXBtnClickAfter = [&after](QObject*, TZXRiyosyaID*, bool) { ++after; };
    // The selection module of another delivery is not installed.
    selector.SelectionScreen = [](TZXSelectionCall&) {};
    selector.SearchButton()->click();
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("利用者選択画面を開けません。\nモジュール「ZB010」がこのシステムにありません。"));
    // The field, the change counter and the host's title must all be as they were before the
    // click.
    EXPECT_EQ(field.RiyosyaID_D(), QStringLiteral("A1"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(host.context().stTitle, QStringLiteral("フェースシート"));
}

TEST_P(RiyosyaSel2Test, ListsAreReadOnceUntilRefreshed)
{
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_FALSE(selector.ReloadPending());
    // Added after the lists were read, so the next build must still show the row さ行 as disabled.
    recipient("A4", "佐藤", "六郎", "ｻﾄｳ", "ﾛｸﾛｳ", QStringLiteral("2000/01/01"), QString());
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_FALSE(item({"さ行"})->isEnabled());
    // The refresh entry only marks the lists for reading; 佐藤 appears at the next BuildMenu.
    item({"最新の状態に更新"})->trigger();
    EXPECT_TRUE(selector.ReloadPending());
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_EQ(captionsUnder({"さ行", "さ"}), QStringList{"佐藤 六郎"});
}

TEST_P(RiyosyaSel2Test, SearchTakesTheChosenRecipientAndACancelChangesNothing)
{
    field.SetRiyosyaID(QStringLiteral("A1"));
    field.SetRiyosyaName(QStringLiteral("山田 花子"));
    QStringList calls;
    // The screen callback holds this by reference, so one callback can answer 2 for the first
    // click and 1 for the second.
    int answer = 2;
    selector.ZXHokenKyufuKbn = hoYobo;
    selector.SelectionScreen = [&](TZXSelectionCall& call) {
        // Joins module, mode, texts, recipient and organisation with colons. "ZB010:1:2,1:A1:2" is
        // thus module ZB010, mode 1, texts 2 and 1, recipient A1 and organisation 2.
        calls.append(call.Module + ":" + QString::number(call.Mode) + ":" + call.Texts.join(",") + ":" +
                     call.Key->ZXRiyosyaID()->RiyosyaID_D() + ":" + QString::number(call.Key->ZXKikanID()->Number()));
        call.Loaded = true;
        call.Result = answer;
        // A recipient is handed over with either answer, so the first click proves that Result
        // decides and not the mere presence of Chosen.
        auto chosen = std::make_unique<TZXPerson>();
        chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("A2"));
        chosen->PersonName()->SetSei(QStringLiteral("加藤"));
        chosen->PersonName()->SetMei(QStringLiteral("一"));
        call.Chosen = std::move(chosen);
    };
    QList<bool> after;
    selector.OnZXBtnClickAfter = [&after](QObject*, TZXRiyosyaID*, bool cancel) { after.append(cancel); };

    selector.SearchButton()->click();
    EXPECT_EQ(field.RiyosyaID_D(), QStringLiteral("A1"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(history().isEmpty());

    answer = 1;
    selector.SearchButton()->click();
    // Both calls carry A1, because the first answer left the field as it was.
    EXPECT_EQ(calls, (QStringList{"ZB010:1:2,1:A1:2", "ZB010:1:2,1:A1:2"}));
    EXPECT_EQ(field.RiyosyaID(), QStringLiteral("A2*************"));
    EXPECT_EQ(selector.NameEdit()->text(), QStringLiteral("加藤 一　 [A2]"));
    EXPECT_EQ(history(), QStringList{"A2"});
    EXPECT_EQ(changes, 1);
    // The flag passed to the after handler is false for both answers, so it does not tell whether
    // a recipient was taken.
    EXPECT_EQ(after, (QList<bool>{false, false}));

    // A refused start shows nothing.
    selector.OnZXBtnClickBefore = [](QObject*, TZXRiyosyaID*, bool& cancel) { cancel = true; };
    // The before handler sets cancel, so the screen callback is not reached and the number of
    // calls stays at two. The same handler also makes BuildMenu return false.
    selector.SearchButton()->click();
    EXPECT_EQ(calls.size(), 2);
    EXPECT_FALSE(selector.BuildMenu());
}

TEST_P(RiyosyaSel2Test, LoadShowsNameAndIDAndTheClearEntryEmptiesTheField)
{
    field.SetRiyosyaID(QStringLiteral("A2"));
    // Only the ID was set, so the name in the box comes from the lookup done by the load.
    selector.ZXLoadFromClass();
    EXPECT_EQ(selector.NameEdit()->text(), QStringLiteral("加藤 一　 [A2]"));
    // CheckNull returns true while a recipient is held and false once the field is empty.
    EXPECT_TRUE(selector.CheckNull(true));

    // Must be set before the menu is built, since the clear entry is added during the build.
    selector.ZXRiyosyaClear = true;
    ASSERT_TRUE(selector.BuildMenu());
    ASSERT_NE(item({"選択状態をクリアする"}), nullptr);
    item({"選択状態をクリアする"})->trigger();
    EXPECT_TRUE(field.RiyosyaID().isEmpty());
    EXPECT_TRUE(selector.NameEdit()->text().isEmpty());
    EXPECT_FALSE(selector.CheckNull(true));

    selector.SetZXReadOnly(true);
    // The selector is never shown in this test, so isVisible would be false for every part;
    // isHidden tells an explicitly hidden button from one that merely has no shown parent.
    EXPECT_TRUE(selector.SearchButton()->isHidden());
    EXPECT_TRUE(selector.MenuButton()->isHidden());
    EXPECT_FALSE(selector.NameEdit()->isHidden());
}

TEST_P(RiyosyaSel2Test, ListsKeepToTheInsuranceKindAndToACareManagersOwnRecipients)
{
    // 山田 certified for care (level 3), 加藤 for prevention (level 9), 蒲生 not certified.
    const auto certify = [this](const char* AId, int ALevel) {
        // The period from 2020 to the end of 2099 spans the day of the run, so the level given
        // here is the one in force.
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 有効期間開始, "
                                "有効期間終了, 二次要介護区分ＣＤ) values ('%1', 1, to_date('2020/01/01', 'yyyy/mm/dd'), "
                                "to_date('2020/01/01', 'yyyy/mm/dd'), to_date('2099/12/31', 'yyyy/mm/dd'), %2)")
                     .arg(QString::fromLatin1(AId).leftJustified(15, QLatin1Char('*')))
                     .arg(ALevel));
    };
    certify("A1", 3);
    certify("A2", 9);
    // Staff member 501 is a care manager in charge of 山田 at organisation 2.
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 介護支援専門員区分) "
                            "values (501, '鈴木', '一郎', '2')"));
    // 山田 is the only recipient in this staff member's charge, and the row has no end date.
    host.run(QStringLiteral("insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日) "
                            "values ('A1*************', 2, 501, to_date('2000/01/01', 'yyyy/mm/dd'))"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業者ＣＤ) values (20, 1)"));
    // Gives organisation 2 the wanted resource code. Old rows are deleted first, so each case sees
    // a single organisation row and nothing of the case before it.
    const auto organisationResource = [this](int ASigenCD) {
        host.run(QStringLiteral("delete from BASIC.サービス機関"));
        host.run(QStringLiteral("delete from BASIC.社会資源マスタ"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ) values (%1)").arg(ASigenCD));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 事業所ＣＤ, 社会資源ＣＤ) "
                                "values (2, '本所', 20, %1)")
                     .arg(ASigenCD));
    };
    // 山田 (level 3) remains for hoKaigo and 加藤 (level 9) for hoYobo; 蒲生, without certification,
    // appears only when no kind is set. Staff member 501 is a care manager in every case, but
    // codes 600 and 1600 narrow the list to 山田 while code 100 does not.
    const struct {
        const char* name;
        THokenKyufuKbn kind;
        int sigenCD;
        QStringList ka, ya;
    } cases[] = {
        {"NoKindAndNoCareManagementOffice", hoNone, 100, {"加藤 一", "蒲生 次郎"}, {"山田 花子"}},
        {"CareOnly", hoKaigo, 100, {}, {"山田 花子"}},
        {"PreventionOnly", hoYobo, 100, {"加藤 一"}, {}},
        {"CareManagerAtACareManagementOffice", hoNone, 600, {}, {"山田 花子"}},
        {"CareManagerAtTheOtherCareManagementKind", hoNone, 1600, {}, {"山田 花子"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        organisationResource(c.sigenCD);
        selector.ZXHokenKyufuKbn = c.kind;
        selector.SetRiyosyaID(&field); // the lists are read again
        ASSERT_TRUE(selector.BuildMenu());
        EXPECT_EQ(captionsUnder({"か行", "か"}), c.ka);
        EXPECT_EQ(captionsUnder({"や行", "や"}), c.ya);
    }
}

// The selector placed on a form for the scope of a test.
class PlacedOn {
public:
    // A widget destroyed with children deletes them. The selector is a member of the fixture, so
    // it has to leave the form before the form goes; declare this object after the form so that it
    // is destroyed first.
    PlacedOn(QWidget& AChild, QWidget& AParent) : FChild(AChild) { FChild.setParent(&AParent); }
    ~PlacedOn() { FChild.setParent(nullptr); }
    // A copy would take the selector off the form when the copy ends, while the original still
    // counts on it being there.
    PlacedOn(const PlacedOn&) = delete;
    PlacedOn& operator=(const PlacedOn&) = delete;

private:
    QWidget& FChild;
};

// The integrated system: the lists of an operation group and business, the user's history.
class IntegratedFixture : public SelectorFixture {
protected:
    explicit IntegratedFixture(db::EngineKind engine) : SelectorFixture(engine) {}

    void SetUp() override
    {
        SelectorFixture::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
        // Group 1 has two businesses for the same organisation: 5 of kind 20 and 6 of kind 10. The
        // tests tell from the number which one the selector took.
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) "
                                "values (1, 5, 20, '2')"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) "
                                "values (1, 6, 10, '2')"));
        menu = std::make_unique<TTessivaneAppEx>(TTessivaneAppEx::SameDatabaseAs(host.database()));
        auto user = std::make_unique<TZXUser>();
        // userHistory() looks for user 7.
        user->UserID()->SetNumber(7);
        menu->SetUser(std::move(user));
        QString error;
        // The group and business rows are inserted before this load. A failure ends SetUp, and
        // gtest then goes to TearDown without running the test.
        ASSERT_TRUE(menu->WaitStartupLoad(&error)) << error.toStdString();
        // The context gets a plain pointer while the fixture keeps ownership, so TearDown must
        // clear it before the menu is destroyed.
        host.context().clMenu = menu.get();
        host.context().inSystemKind = 1;
        // The expected path of the integrated selection module starts with this folder.
        host.context().stProgramDir = QStringLiteral("/programs");
    }

    void TearDown() override
    {
        // The menu is null when SetUp was skipped, and then the context was not changed either.
        if (menu != nullptr) {
            host.context().clMenu = nullptr;
            host.context().inSystemKind = 0;
        }
        SelectorFixture::TearDown();
    }

    // Counts only rows of user 7 in group 1 and business 5, so a choice recorded under business 6
    // would not be seen here.
    int userHistory()
    {
        return host.scalar(QStringLiteral("select count(*) from GROUPWARE.SU選択利用者 where ユーザーID = 7 "
                                          "and 運用グループID = 1 and 運用事業ID = 5"))
            .toInt();
    }

    std::unique_ptr<TTessivaneAppEx> menu;
};

using IntegratedRiyosyaSel2Test = zxtest::OnEngines<IntegratedFixture>;

TEST_P(IntegratedRiyosyaSel2Test, AControlOutsideAScreenListsTheBusinessOfKindTenAndRecordsNothing)
{
    ASSERT_TRUE(selector.BuildMenu());
    // The selector has no form to take a key from, so it falls back to group 1 and its business of
    // kind 10, number 6.
    EXPECT_EQ(selector.UnyoGroupID(), 1);
    EXPECT_EQ(selector.UnyoProjectID(), 6);
    EXPECT_EQ(captionsUnder({"か行", "か"}), (QStringList{"加藤 一", "蒲生 次郎"}));
    EXPECT_EQ(item({"利用予定者"}), nullptr) << "the integrated menu has no planned recipients";
    EXPECT_EQ(captionsUnder({"利用中止者（過去６ヶ月以内）"}), QStringList{"野口 四郎"});
    item({"か行", "か", "加藤 一"})->trigger();
    EXPECT_EQ(field.RiyosyaID(), QStringLiteral("A2*************"));
    EXPECT_EQ(host.context().stRiyosyaID, QStringLiteral("A2*************")) << "the host's recipient follows";
    EXPECT_EQ(changes, 1);
    // Counts the whole table, unlike userHistory(), so a row under any business would fail the
    // test.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.SU選択利用者")), QStringLiteral("0"));
    EXPECT_TRUE(history().isEmpty()) << "nor the staff member's history";
}

TEST_P(IntegratedRiyosyaSel2Test, OnAScreenTheFormsBusinessIsListedAndTheUsersHistoryKept)
{
    // The form and its target come before the placement, so both still exist when the selector is
    // taken off the form.
    TfrmZXBase form;
    TZXBasic target;
    target.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    target.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(5);
    form.ZXTarget = &target;
    const PlacedOn placed(selector, form);

    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_EQ(selector.UnyoGroupID(), 1);
    // The form's key names business 5, which replaces the fallback to number 6 used without a
    // form.
    EXPECT_EQ(selector.UnyoProjectID(), 5);
    EXPECT_FALSE(item({"最近選択した利用者"})->isEnabled());
    item({"や行", "や", "山田 花子"})->trigger();
    EXPECT_EQ(userHistory(), 1);
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_EQ(captionsUnder({"最近選択した利用者"}), QStringList{"山田 花子"});

    // The search opens the integrated selection screen with the form's key.
    QString module;
    int project = 0;
    selector.SelectionScreen = [&](TZXSelectionCall& call) {
        module = call.Module;
        project = call.Key->ZXUnyoProjectID()->Number();
        call.Loaded = true;
        call.Result = 1;
        auto chosen = std::make_unique<TZXPerson>();
        chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("A3"));
        chosen->PersonName()->SetSei(QStringLiteral("蒲生"));
        chosen->PersonName()->SetMei(QStringLiteral("次郎"));
        call.Chosen = std::move(chosen);
    };
    selector.SearchButton()->click();
    // The program folder is joined with the module's relative path, whereas outside the integrated
    // system the module is the bare name ZB010.
    EXPECT_EQ(module, QDir(QStringLiteral("/programs")).filePath(QStringLiteral("日常業務支援/ZB99920")));
    EXPECT_EQ(project, 5);
    EXPECT_EQ(field.RiyosyaID(), QStringLiteral("A3*************"));
    // 山田 from the menu and 蒲生 from the search make two rows, so both ways of choosing write the
    // user's history.
    EXPECT_EQ(userHistory(), 2);
}

TEST_P(IntegratedRiyosyaSel2Test, AFormOnABusinessOfKindTenTakesTheUsersLastGroupAndBusiness)
{
    TfrmZXBase form;
    TZXBasic target;
    target.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    target.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(6);
    form.ZXTarget = &target;
    const PlacedOn placed(selector, form);
    // The form names business 6 of kind 10, so the pair remembered in the user's settings, group 1
    // and business 5, is taken instead.
    menu->User()->UserConfig()->LastUnyoGroupID_ForRiyosyaSelDlg()->SetNumber(1);
    menu->User()->UserConfig()->LastUnyoProjectID_ForRiyosyaSelDlg()->SetNumber(5);
    ASSERT_TRUE(selector.BuildMenu());
    EXPECT_EQ(selector.UnyoGroupID(), 1);
    EXPECT_EQ(selector.UnyoProjectID(), 5);
}

// A TEST_P suite runs only through such an instantiation; each test is run once for every engine
// in the list.
INSTANTIATE_TEST_SUITE_P(Engines, IntegratedRiyosyaSel2Test, db::testing::testEngines(),
                         db::testing::engineTestName);

INSTANTIATE_TEST_SUITE_P(Engines, RiyosyaSel2Test, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
