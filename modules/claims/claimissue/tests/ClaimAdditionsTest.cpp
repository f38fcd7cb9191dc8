// Statements added to a claim month from the claim target list's "追加", driven as a person
// would, offscreen, on the demonstration month of each engine: a late claim made from May's
// recorded visits, a returned statement of June claimed again in July; the refusals; a run
// cancelled half way and runs failing at each statement; the month lists and claim
// categories the new-statement dialog offers.

#include "IssueWorld.h"

#include "modules/claims/targets/AddSel.h"
#include "modules/claims/targets/ClaimAdditions.h"
#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/RKD00410.h"
#include "modules/claims/targets/RKD00420.h"
#include "modules/claims/targets/RKD00430.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimissuetest::IssueWorld;
using ui::MessageAnswer;

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/add55"));

class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

class NoPrinter : public TStatementPrinter {
public:
    void pPrintYosiki(const TPrintYosikiArgs&) override { ADD_FAILURE() << "nothing is printed here"; }
};

// Notes the progress and answers "cancelled" at its nth question.
class NotedProgress : public claimtargets::TClaimRunProgress {
public:
    void Show(const QString& caption) override { captions << caption; }
    void SetProgress(int position, int maximum, const QString& message) override
    {
        steps << QString::number(position) + u'/' + QString::number(maximum) + u' ' + message;
    }
    bool Cancelled() override { return cancelAt > 0 && ++asked == cancelAt; }
    void Hide() override {}

    int cancelAt = 0;
    int asked = 0;
    QStringList captions;
    QStringList steps;
};

QStringList rowsOf(const QTreeWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(row)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A person's click on each row whose column holds one of the texts, the others cleared.
void choose(QTreeWidget& list, int column, const QStringList& texts)
{
    list.clearSelection();
    for (const QString& text : texts) {
        bool found = false;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list.topLevelItem(row);
            if (item->text(column) == text) {
                list.scrollToItem(item);
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no row " << text.toStdString();
    }
}

void clickItem(TZXRadioGroup& group, const QString& text)
{
    for (QRadioButton* button : group.findChildren<QRadioButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no item " << text.toStdString();
}

// Runs the work with an engine error at its 1st, 2nd, ... writing statement until it reaches
// none, and checks that each failed run left the database as it was. Reads are not failed:
// the claim engine's loaders, the system-use lookups and the host context's facility-detail
// settings show a failed read and go on as if nothing had been found.
int expectAtomicWrites(db::Database& database, const std::function<bool()>& work)
{
    const QStringList before = db::testing::databaseSnapshot(database);
    for (int failing = 1; failing <= 5000; ++failing) {
        int seen = 0;
        QString statement;
        database.setStatementHook([&](const QString& sql) {
            if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive) || ++seen != failing)
                return;
            statement = sql.left(160);
            throw db::engineError(db::testing::FaultInjector::injectedCode, QStringLiteral("injected"), sql);
        });
        bool succeeded = false;
        try {
            succeeded = work();
        } catch (const std::exception&) {
            succeeded = false;
        }
        database.setStatementHook({});
        if (seen < failing) {
            EXPECT_TRUE(succeeded) << "the work failed without an injected fault";
            return failing - 1;
        }
        EXPECT_FALSE(succeeded) << "a fault injected at statement " << failing << " was reported as success: "
                                << statement.toStdString();
        EXPECT_FALSE(database.inTransaction()) << "statement " << failing << " left a transaction open";
        const QStringList after = db::testing::databaseSnapshot(database);
        EXPECT_EQ(after, before) << "a fault injected at statement " << failing << " left the database changed: "
                                 << statement.toStdString();
        if (after != before || succeeded)
            return failing;
    }
    ADD_FAILURE() << "the work never ended";
    return 0;
}

void shoot(QWidget& widget, const QString& name)
{
    QDir().mkpath(kShots);
    EXPECT_TRUE(ui::grabToPng(widget, QDir(kShots).filePath(name)));
}

class ClaimAdditions : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<IssueWorld>(GetParam());
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        world->startHost();
    }

    ui::ScriptedMessageService& messages() { return world->host->messages(); }
    QString shown()
    {
        QStringList texts;
        for (const ui::Message& message : messages().messages())
            texts << message.caption + u':' + message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }
    bool wasShown(const QString& text)
    {
        for (const ui::Message& message : messages().messages()) {
            if (message.text.contains(text))
                return true;
        }
        return false;
    }
    // The recipient's headers of the claim month: service month, category, result,
    // confirmed or not.
    QString headers(const char* id, int claimMonth = 202407)
    {
        return world
            ->rows(QStringLiteral("select サービス提供年月, 請求区分, nvl(請求状況, '-'), decode(確定日付, null, 'u', 'c')"
                                  " from RECEIPT.利用者請求情報 where 請求年月 = %1 and ＩＤ番号 = '%2' order by 1")
                       .arg(claimMonth)
                       .arg(calctest::stored(id)))
            .join(u';');
    }
    int lines(int serviceMonth, int claimMonth = 202407)
    {
        return world
            ->rows(QStringLiteral("select サービス項目コード from RECEIPT.明細情報 where 請求年月 = %1 and サービス提供年月 = %2"
                                  " and ＩＤ番号 = '%3'")
                       .arg(claimMonth)
                       .arg(serviceMonth)
                       .arg(calctest::stored("0000001")))
            .size();
    }

    // Opens the list on office 1, form 1 and the claim month, lets the action act, closes it.
    void withList(const std::function<void(Tfrm_RKD00410&)>& action, int claimMonth = 202407)
    {
        Tfrm_RKD00410 form;
        form.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), claimMonth, *rtl::fromMonthKey(claimMonth), 1,
                      *world->master);
        form.SetDatabase(&world->database());
        form.SetRecordWriters(writers);
        form.SetPrinter(printer);
        form.SetRunProgress(progress);
        modal.queueAction([&](ui::Form&) {
            action(form);
            form.bibEnd->click();
        });
        EXPECT_EQ(form.showModal(), 1);
    }
    // "追加" of the list with the chooser's choice; the dialog chosen is left to the action.
    template <class Dialog>
    void add(Tfrm_RKD00410& form, const QString& choice, const std::function<void(Dialog&)>& action)
    {
        modal.queueAction([&](ui::Form& shownForm) {
            auto& chooser = static_cast<TfrmAddSel&>(shownForm);
            for (QRadioButton* button : {chooser.rag1, chooser.rag2, chooser.rag3}) {
                if (button->text() == choice)
                    button->click();
            }
            modal.queueAction([&](ui::Form& dialog) { action(static_cast<Dialog&>(dialog)); });
            chooser.bibSettei->click();
        });
        form.bibAdd->click();
    }
    // Makes June's claim of May's visits, confirmed, then gives it the insurer's result.
    void returnedInJune(const char* status, const char* withdrawal = "1")
    {
        ASSERT_TRUE(world->makeClaim(true, 202406));
        world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 請求状況 = '%1', 取下有無 = '%2' where 請求年月 = 202406")
                           .arg(QString::fromLatin1(status), QString::fromLatin1(withdrawal)));
    }

    std::unique_ptr<IssueWorld> world;
    PassingWriters writers;
    NoPrinter printer;
    NotedProgress progress;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(ClaimAdditions, ALateClaimAddedFromTheRecordedActuals)
{
    world->recordVisits(202405);
    QStringList months, categories, recipients, listed, selected;
    bool categoryShown = false, categoryShownForJune = true;
    withList([&](Tfrm_RKD00410& form) {
        EXPECT_EQ(form.LblNsu->text(), QStringLiteral("0人"));
        add<Tfrm_RKD00420>(form, QStringLiteral("新規に追加する"), [&](Tfrm_RKD00420& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("請求対象者新規追加"));
            // The month before the claim month is chosen: a new claim, not offered.
            ASSERT_FALSE(dialog.ServiceMonths().empty());
            EXPECT_EQ(dialog.ServiceMonths().back(), 202406);
            EXPECT_EQ(dialog.cboSelYM->currentText(), QStringLiteral("令和6年6月"));
            categoryShownForJune = dialog.RadioGroup1->isVisibleTo(&dialog);
            dialog.cboSelYM->setCurrentIndex(dialog.cboSelYM->findText(QStringLiteral("令和6年5月")));
            categoryShown = dialog.RadioGroup1->isVisibleTo(&dialog);
            categories = dialog.RadioGroup1->Items();
            recipients = rowsOf(*dialog.Itiran);
            shoot(dialog, QStringLiteral("RKD00420.png"));
            choose(*dialog.Itiran, 0, {QStringLiteral("0000001")});
            // Asked to register, then whether to add more; then whether to re-create.
            messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No});
            dialog.bibSyosai->click();
        });
        listed = rowsOf(*form.Itiran);
        for (QTreeWidgetItem* item : form.Itiran->selectedItems())
            selected << item->text(1);
    });
    EXPECT_FALSE(categoryShownForJune);
    EXPECT_TRUE(categoryShown);
    EXPECT_EQ(categories, (QStringList{QStringLiteral("月遅れ"), QStringLiteral("再請求")}));
    EXPECT_TRUE(recipients.contains(QStringLiteral("0000001|山田花子"))) << qPrintable(recipients.join(u'\n'));
    EXPECT_EQ(headers("0000001"), QStringLiteral("202405|2|0|u")) << qPrintable(shown());
    EXPECT_GT(lines(202405), 0) << "the statement made from May's visits";
    ASSERT_EQ(listed.size(), 1) << qPrintable(listed.join(u'\n'));
    EXPECT_TRUE(listed.front().startsWith(QStringLiteral("R06.05|0000001|山田"))) << qPrintable(listed.front());
    EXPECT_TRUE(listed.front().contains(QStringLiteral("|月遅れ|"))) << qPrintable(listed.front());
    EXPECT_EQ(selected, QStringList{QStringLiteral("0000001")}) << "the added row is chosen";
    EXPECT_TRUE(wasShown(QStringLiteral("追加する請求データを再作成しますか？"))) << qPrintable(shown());
    EXPECT_EQ(progress.captions, QStringList{QStringLiteral("請求データ作成状況")});
}

TEST_P(ClaimAdditions, AReturnedStatementClaimedAgain)
{
    returnedInJune("3");
    const int juneLines = lines(202405, 202406);
    ASSERT_GT(juneLines, 0);
    QStringList offered, deferred, afterAdding, listed;
    withList([&](Tfrm_RKD00410& form) {
        add<Tfrm_RKD00430>(form, QStringLiteral("過去の返戻・見送り等を取り込む"), [&](Tfrm_RKD00430& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("再請求・月遅れ"));
            EXPECT_EQ(dialog.JRGroup->Items(),
                      (QStringList{QStringLiteral("返戻分"), QStringLiteral("見送り分"), QStringLiteral("取下げ分")}));
            offered = rowsOf(*dialog.Itiran);
            clickItem(*dialog.JRGroup, QStringLiteral("見送り分"));
            deferred = rowsOf(*dialog.Itiran);
            clickItem(*dialog.JRGroup, QStringLiteral("返戻分"));
            shoot(dialog, QStringLiteral("RKD00430.png"));
            choose(*dialog.Itiran, 2, {QStringLiteral("0000001")});
            messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No});
            dialog.bibSyosai->click();
            afterAdding = rowsOf(*dialog.Itiran);
        });
        listed = rowsOf(*form.Itiran);
    });
    ASSERT_EQ(offered.size(), 1) << qPrintable(offered.join(u'\n'));
    EXPECT_EQ(offered.front(), QStringLiteral("R06.06|R06.05|0000001|山田 花子|139998|0000012345|要介２"));
    EXPECT_TRUE(deferred.isEmpty()) << qPrintable(deferred.join(u'\n'));
    EXPECT_TRUE(afterAdding.isEmpty()) << "claimed again, it is no longer the latest claim of May";
    EXPECT_EQ(headers("0000001"), QStringLiteral("202405|3|0|u")) << qPrintable(shown());
    EXPECT_EQ(lines(202405), juneLines) << "the statement copied";
    EXPECT_EQ(headers("0000001", 202406), QStringLiteral("202405|1|3|c")) << "the returned statement keeps its result";
    ASSERT_EQ(listed.size(), 1) << qPrintable(listed.join(u'\n'));
    EXPECT_TRUE(listed.front().startsWith(QStringLiteral("R06.05|0000001|山田"))) << qPrintable(listed.front());
    EXPECT_TRUE(listed.front().contains(QStringLiteral("|再請求|"))) << qPrintable(listed.front());
}

TEST_P(ClaimAdditions, TheKeyboardButtonOpensTheReclaimDialogForTheListsMonth)
{
    returnedInJune("3");
    QString caption;
    QStringList offered, listed;
    withList([&](Tfrm_RKD00410& form) {
        modal.queueAction([&](ui::Form& shownForm) {
            auto& dialog = static_cast<Tfrm_RKD00430&>(shownForm);
            caption = dialog.caption();
            offered = rowsOf(*dialog.Itiran);
            messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::No});
            dialog.bibSyosai->click();
        });
        form.bibPHoryu->click();
        listed = rowsOf(*form.Itiran);
    });
    EXPECT_EQ(caption, QStringLiteral("再請求・月遅れ"));
    EXPECT_EQ(offered.size(), 1);
    EXPECT_EQ(headers("0000001"), QStringLiteral("202405|3|0|u")) << qPrintable(shown());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.front().startsWith(QStringLiteral("R06.05|0000001|"))) << qPrintable(listed.front());
}

TEST_P(ClaimAdditions, TheCategoryOfAStatementClaimedAgain)
{
    struct Case {
        const char* status;
        const char* withdrawal;
        const char* group;
        const char* header;
    };
    const Case cases[] = {
        {"2", "1", "見送り分", "202405|2|0|u"},
        {"7", "1", "返戻分", "202405|3|0|u"},
        {"1", "2", "取下げ分", "202405|3|0|u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        world->execute(QStringLiteral("delete from RECEIPT.利用者請求情報"));
        world->execute(QStringLiteral("delete from HOMECARE.月間利用計画"));
        returnedInJune(c.status, c.withdrawal);
        QStringList offered;
        withList([&](Tfrm_RKD00410& form) {
            add<Tfrm_RKD00430>(form, QStringLiteral("過去の返戻・見送り等を取り込む"), [&](Tfrm_RKD00430& dialog) {
                clickItem(*dialog.JRGroup, QString::fromUtf8(c.group));
                offered = rowsOf(*dialog.Itiran);
                messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No});
                dialog.bibSyosai->click();
            });
        });
        EXPECT_EQ(offered.size(), 1) << qPrintable(offered.join(u'\n'));
        EXPECT_EQ(headers("0000001"), QString::fromUtf8(c.header)) << qPrintable(shown());
    }
}

TEST_P(ClaimAdditions, TheRefusalsWriteNothing)
{
    world->recordVisits(202405);
    const QStringList before = db::testing::databaseSnapshot(world->database());
    withList([&](Tfrm_RKD00410& form) {
        // The chooser without a choice.
        modal.queueAction([&](ui::Form& shownForm) {
            auto& chooser = static_cast<TfrmAddSel&>(shownForm);
            shoot(chooser, QStringLiteral("AddSel.png"));
            EXPECT_TRUE(chooser.rag2->isChecked());
            for (QRadioButton* button : {chooser.rag1, chooser.rag2, chooser.rag3})
                button->setAutoExclusive(false), button->setChecked(false);
            chooser.bibSettei->click();
            EXPECT_EQ(messages().lastMessage().text, QStringLiteral("請求内容を指定してください"));
            chooser.bibModoru->click();
        });
        form.bibAdd->click();
        // Nothing chosen in the new-statement dialog, and the question answered No.
        add<Tfrm_RKD00420>(form, QStringLiteral("新規に追加する"), [&](Tfrm_RKD00420& dialog) {
            dialog.Itiran->clearSelection();
            dialog.bibSyosai->click();
            EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("利用者を選択してください")));
            EXPECT_EQ(messages().lastMessage().caption, QStringLiteral("請求対象者新規追加"));
            choose(*dialog.Itiran, 0, {QStringLiteral("0000001")});
            messages().queueAnswer(MessageAnswer::No);
            dialog.bibSyosai->click();
            // A kana no one has: an empty list.
            dialog.edtHuri->setText(QStringLiteral("ﾝﾝ"));
            EXPECT_EQ(dialog.Itiran->topLevelItemCount(), 0);
            dialog.bibSyosai->click();
            EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("利用者を選択してください")));
            dialog.bibEnd->click();
        });
        // No statement came back: an empty list.
        add<Tfrm_RKD00430>(form, QStringLiteral("過去の返戻・見送り等を取り込む"), [&](Tfrm_RKD00430& dialog) {
            EXPECT_EQ(dialog.Itiran->topLevelItemCount(), 0);
            dialog.bibSyosai->click();
            EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("利用者を選択してください")));
            dialog.bibEnd->click();
        });
    });
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);

    // A recipient certified but without an insurance card: nothing to claim with.
    world->execute(QStringLiteral("delete from BASIC.介護保険証 where ＩＤ番号 = '%1'").arg(calctest::stored("0000002")));
    const QStringList withoutCard = db::testing::databaseSnapshot(world->database());
    withList([&](Tfrm_RKD00410& form) {
        add<Tfrm_RKD00420>(form, QStringLiteral("新規に追加する"), [&](Tfrm_RKD00420& dialog) {
            choose(*dialog.Itiran, 0, {QStringLiteral("0000002")});
            messages().queueAnswer(MessageAnswer::Yes);
            dialog.bibSyosai->click();
            EXPECT_EQ(messages().lastMessage().text, QStringLiteral("介護報酬請求するための必要な情報がありません"));
            dialog.bibEnd->click();
        });
    });
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), withoutCard);
}

TEST_P(ClaimAdditions, AStatementAlreadyThereIsReplacedOnlyWhenUnconfirmedAndAgreed)
{
    // July's claim of June, confirmed; a new statement of June is refused.
    ASSERT_TRUE(world->makeConfirmedClaim());
    const QStringList confirmed = db::testing::databaseSnapshot(world->database());
    const auto addJune = [&](std::initializer_list<MessageAnswer> answers) {
        withList([&](Tfrm_RKD00410& form) {
            add<Tfrm_RKD00420>(form, QStringLiteral("新規に追加する"), [&](Tfrm_RKD00420& dialog) {
                choose(*dialog.Itiran, 0, {QStringLiteral("0000001")});
                messages().queueAnswers(answers);
                dialog.bibSyosai->click();
                if (dialog.isVisible())
                    dialog.bibEnd->click();
            });
        });
    };
    addJune({MessageAnswer::Yes});
    EXPECT_EQ(messages().lastMessage().text,
              QStringLiteral("保険者番号 139998、被保険者番号 0000012345の\n山田花子様は既に確定済なので登録できません"))
        << qPrintable(shown());
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), confirmed);

    // Unconfirmed: kept when the person declines, made anew when they agree.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null, 請求区分 = '3'"));
    world->execute(QStringLiteral("delete from RECEIPT.明細情報"));
    const QStringList unconfirmed = db::testing::databaseSnapshot(world->database());
    addJune({MessageAnswer::Yes, MessageAnswer::No});
    EXPECT_TRUE(messages().lastMessage().text.startsWith(
        QStringLiteral("保険者番号 139998、被保険者番号 0000012345の\n山田花子様は既に登録済ですが、上書き")))
        << qPrintable(shown());
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), unconfirmed);
    addJune({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No});
    EXPECT_EQ(headers("0000001"), QStringLiteral("202406|1|0|u")) << qPrintable(shown());
    EXPECT_GT(lines(202406), 0);

    // A statement claimed again in the month is no longer offered for a re-claim.
    world->execute(QStringLiteral("delete from HOMECARE.月間利用計画"));
    returnedInJune("3");
    world->execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                  " 市町村ＣＤ, 被保険者番号, 請求状況, 確定日付, 請求区分, エラー有無, 取下有無)"
                                  " values (202407, 202405, 1, '%1', 1, 1, '0000012345', '0', to_date('2024/07/05', 'yyyy/mm/dd'),"
                                  " '3', '1', '1')")
                       .arg(calctest::stored("0000001")));
    int offered = -1;
    withList([&](Tfrm_RKD00410& form) {
        add<Tfrm_RKD00430>(form, QStringLiteral("過去の返戻・見送り等を取り込む"), [&](Tfrm_RKD00430& dialog) {
            offered = dialog.Itiran->topLevelItemCount();
            dialog.bibEnd->click();
        });
    });
    EXPECT_EQ(offered, 0);
}

TEST_P(ClaimAdditions, ARunCancelledHalfWayKeepsTheStatementsMadeBeforeAndNoMore)
{
    world->recordVisits(202405);
    const QStringList before = db::testing::databaseSnapshot(world->database());
    const auto addBoth = [&](int cancelAt) {
        progress.cancelAt = cancelAt;
        progress.asked = 0;
        withList([&](Tfrm_RKD00410& form) {
            add<Tfrm_RKD00420>(form, QStringLiteral("新規に追加する"), [&](Tfrm_RKD00420& dialog) {
                dialog.cboSelYM->setCurrentIndex(dialog.cboSelYM->findText(QStringLiteral("令和6年5月")));
                choose(*dialog.Itiran, 0, {QStringLiteral("0000001"), QStringLiteral("0000003")});
                messages().queueAnswer(MessageAnswer::Yes);
                dialog.bibSyosai->click();
                // A cancelled run asks nothing more; then whether to re-create what was added.
                if (!form.AddedIDs().isEmpty())
                    messages().queueAnswer(MessageAnswer::No);
                dialog.bibEnd->click();
            });
        });
    };
    // Cancelled while the first statement was made: nothing stays.
    addBoth(1);
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
    // Cancelled while the second was made: the first in kana order (鈴木) stays, the second
    // (山田) does not.
    addBoth(2);
    EXPECT_EQ(headers("0000003"), QStringLiteral("202405|2|0|u")) << qPrintable(shown());
    EXPECT_EQ(headers("0000001"), QString());
    EXPECT_EQ(progress.steps.size(), 3) << qPrintable(progress.steps.join(u'\n'));
    EXPECT_EQ(messages().pendingAnswers(), 0u);
    EXPECT_FALSE(world->database().inTransaction());
}

TEST_P(ClaimAdditions, AdditionsFailingAtEachStatementLeaveTheMonthAsBefore)
{
    world->recordVisits(202405);
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    NotedProgress quiet;
    claimtargets::TClaimTargetRuns runs(world->database(), *world->master, context, writers, quiet, 202407, 1);
    claimtargets::TClaimTargetRow row;
    row.SeikyuYM = 202407;
    row.ServiceYM = 202405;
    row.JigyosyoCD = 1;
    row.RiyosyaID = calctest::stored("0000001");
    row.YosikiCD = 1;
    row.SichosonCD = 1;
    row.HihokenNo = QStringLiteral("0000012345");
    row.HokensyaNo = QStringLiteral("139998");
    const rtl::TDateTime may = rtl::encodeDate(2024, 5, 1);
    const int adds = expectAtomicWrites(world->database(), [&] {
        return runs.Add(row, may, rtl::lastDayOfMonth(may), 2) == claimtargets::TRunEnd::Done;
    });
    EXPECT_GT(adds, 5) << "the office row, the header and the statement's rows";
    EXPECT_EQ(headers("0000001"), QStringLiteral("202405|2|0|u"));

    world->execute(QStringLiteral("delete from RECEIPT.利用者請求情報"));
    world->execute(QStringLiteral("delete from HOMECARE.月間利用計画"));
    returnedInJune("3");
    row.SeikyuYM = 202406;
    const int reclaims = expectAtomicWrites(world->database(), [&] {
        return runs.Reclaim(row, 3) == claimtargets::TRunEnd::Done;
    });
    EXPECT_GT(reclaims, 5);
    EXPECT_EQ(headers("0000001"), QStringLiteral("202405|3|0|u"));
}

TEST(NewStatementMonths, TheFirstAndLastMonthByForm)
{
    struct Case {
        int claimMonth, yosikiCD, first, last;
    };
    const Case cases[] = {
        {202407, 1, 200004, 202406},  {202407, 13, 200604, 202406}, {202407, 12, 200201, 202406},
        {200301, 10, 200004, 200112}, {200301, 11, 200004, 200112}, {200201, 10, 200004, 200112},
        {200112, 10, 200004, 200111}, {200101, 2, 200004, 200012},
    };
    for (const Case& c : cases) {
        const std::vector<int> months = claimtargets::newStatementMonths(c.claimMonth, c.yosikiCD);
        ASSERT_FALSE(months.empty()) << c.claimMonth << ' ' << c.yosikiCD;
        EXPECT_EQ(months.front(), c.first) << c.claimMonth << ' ' << c.yosikiCD;
        EXPECT_EQ(months.back(), c.last) << c.claimMonth << ' ' << c.yosikiCD;
        EXPECT_TRUE(std::adjacent_find(months.begin(), months.end(), [](int a, int b) {
                        return rtl::addMonthsToKey(a, 1) != b;
                    }) == months.end());
    }
}

TEST(ClaimKbnChoice, ByTheMonthsBetweenServiceAndClaim)
{
    struct Case {
        int claimMonth, serviceMonth;
        bool offered;
        const char* first;
        int written;
    };
    const Case cases[] = {
        {202001, 201912, false, "新規", 1},
        {202001, 201911, true, "月遅れ", 2},
        {202407, 202406, false, "新規", 1},
        {202407, 202405, true, "月遅れ", 2},
        {202407, 202307, true, "月遅れ", 2},
    };
    for (const Case& c : cases) {
        const claimtargets::TClaimKbnChoice choice = claimtargets::claimKbnChoice(c.claimMonth, c.serviceMonth);
        EXPECT_EQ(choice.Offered, c.offered) << c.serviceMonth;
        ASSERT_FALSE(choice.Items.isEmpty());
        EXPECT_EQ(choice.Items.front(), QString::fromUtf8(c.first)) << c.serviceMonth;
        EXPECT_EQ(claimtargets::claimKbnOfItem(choice.Items.front()), c.written) << c.serviceMonth;
    }
    EXPECT_EQ(claimtargets::claimKbnOfItem(QStringLiteral("再請求")), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimAdditions, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// The demonstration slip has a header and no lines: its copy cannot read it and fails.
TEST_P(ClaimAdditions, ACorrectedSlipIsOfferedAsReturnedAndAFailedCopyWritesNothing)
{
    ASSERT_TRUE(world->makeConfirmedSlip());
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 請求状況 = '8' where 様式ＣＤ = 12"));
    const QStringList before = db::testing::databaseSnapshot(world->database());
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    claimtargets::TClaimTargetRuns runs(world->database(), *world->master, context, writers, progress, 202408, 1);
    QStringList ids, months;
    Tfrm_RKD00430 dialog;
    dialog.setCaption(QStringLiteral("再請求・月遅れ"));
    dialog.SetParam(12, 202408, 1, *world->master);
    dialog.SetRuns(runs, world->database());
    dialog.SetAddedLists(ids, months);
    QStringList groups, offered;
    int result = -1;
    modal.queueAction([&](ui::Form&) {
        groups = dialog.JRGroup->Items();
        offered = rowsOf(*dialog.Itiran);
        messages().queueAnswer(MessageAnswer::Yes);
        dialog.bibSyosai->click();
        result = dialog.modalResult();
        dialog.bibEnd->click();
    });
    EXPECT_EQ(dialog.showModal(), 2) << "nothing was added";
    EXPECT_EQ(result, ui::mrNone) << "a failed run asks nothing more and stays open";
    EXPECT_EQ(messages().messages().size(), 1u) << qPrintable(shown());
    EXPECT_EQ(groups.value(0), QStringLiteral("返戻/修正分"));
    ASSERT_EQ(offered.size(), 1) << qPrintable(offered.join(u'\n'));
    EXPECT_TRUE(offered.front().startsWith(QStringLiteral("R06.07|R06.06|0000001|"))) << qPrintable(offered.front());
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
    EXPECT_FALSE(world->database().inTransaction());
}

TEST(ReturnedStatement, TheCategoryOfTheClaimAgainByTheResult)
{
    const std::pair<const char*, int> cases[] = {{"8", 4}, {"2", 2}, {"3", 3}, {"7", 3}, {"1", 3}, {" 8", 4}};
    for (const auto& [status, category] : cases) {
        claimtargets::TReturnedStatement row;
        row.SeikyuJyokyo = QString::fromLatin1(status);
        EXPECT_EQ(row.ReclaimKbn(), category) << status;
    }
}

} // namespace
