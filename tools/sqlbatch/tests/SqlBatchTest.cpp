/*
 * Runs BatchRunner and the window TForm1 inside the test process, against a temporary SQLite file.
 * The fixture creates a table with one existing row, writes script files and reads the names back
 * over a separate connection, so the tests see what was committed. The runner tests compare the
 * fields of BatchResult with the table contents after success, failure and refusal. The window
 * tests replace the file dialog and the message service, queue the answers and then call the
 * button's handler directly.
 */
#include "tools/sqlbatch/Main.h"
#include "tools/sqlbatch/SqlBatch.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sqlbatch::BatchResult;
using sqlbatch::BatchRunner;

// ---- runs on a database ------------------------------------------------------------

class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(databasePath());
        parameters.createIfMissing = true;
        db::Database database(QStringLiteral("SETUP"), parameters);
        db::Query query(database);
        // コード is the key and 名称 may be null, so an insert that gives just コード = 1 fails because of
        // the existing row and for no other reason.
        query.setSql(QStringLiteral("CREATE TABLE BASIC.コード表 (コード NUMBER(5) NOT NULL, 名称 VARCHAR2(20 CHAR),"
                                    " CONSTRAINT BASIC_コード表_PK PRIMARY KEY (コード))"));
        query.execute();
        // The row every script meets. A list holding nothing but 既存 proves that no insert stayed
        // and that no update of row 1 stayed either.
        query.setSql(QStringLiteral("insert into BASIC.コード表 (コード, 名称) values (1, '既存')"));
        query.execute();
    }

    QString databasePath() const { return folder.filePath(QStringLiteral("tessivane.db")); }

    // Numbers the files script1.sql, script2.sql and so on, so a test can write several without
    // one replacing another. Takes bytes, not text, because the encoding is itself under test.
    QString writeScript(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("script%1.sql").arg(++scripts));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Lists the names in the order of コード, not of insertion, so the expected lists are written in
    // key order.
    QStringList names()
    {
        db::Database database(QStringLiteral("CHECK"), db::ConnectionParameters::sqliteFile(databasePath()));
        db::Query query(database);
        query.setSql(QStringLiteral("select 名称 from BASIC.コード表 order by コード"));
        query.open();
        QStringList result;
        for (; !query.eof(); query.next())
            result << query.field(0).asText();
        return result;
    }

    // Makes a new runner for each call. createIfMissing is left unset, so it relies on the
    // database that SetUp() made.
    std::unique_ptr<BatchRunner> runner() const
    {
        return std::make_unique<BatchRunner>(db::ConnectionParameters::sqliteFile(databasePath()));
    }

    QTemporaryDir folder;
    int scripts = 0;
};

TEST_F(BatchRunnerTest, CommitsEveryStatementAndReportsTheCount)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n/\n"
                                       "update BASIC.コード表 set 名称 = '一' where コード = 1\n/\n"
                                       "-- a comment line belongs to the next statement\n"
                                       "insert into BASIC.コード表 (コード, 名称) values (3, '三')\n/\n");
    // The runner is a temporary and is destroyed at the end of this statement, so its connection
    // is gone before names() opens another.
    const BatchResult result = runner()->run(script);

    ASSERT_TRUE(result.succeeded) << qPrintable(result.message());
    // Three, not four: the comment line is sent along with the insert below it and is not counted
    // by itself.
    EXPECT_EQ(result.executed, 3);
    EXPECT_EQ(result.message(), QStringLiteral("処理件数:3\r\nエラー件数:0"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
}

TEST_F(BatchRunnerTest, RollsBackEverythingAtTheFirstFailingStatement)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n/\n"
                                       "update BASIC.コード表 set 名称 = '変更' where コード = 1\n/\n"
                                       "insert into BASIC.コード表 (コード, 名称)\n"
                                       "  values (2, '重複')\n/\n"
                                       "insert into BASIC.コード表 (コード, 名称) values (4, '四')\n/\n");
    const BatchResult result = runner()->run(script);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.executed, 0);
    EXPECT_EQ(result.failedLine, 5);
    // The text keeps its inner line break and indentation but not the "/" line that ended it.
    EXPECT_EQ(result.failedStatement, QStringLiteral("insert into BASIC.コード表 (コード, 名称)\n  values (2, '重複')"));
    EXPECT_TRUE(result.errorMessage.startsWith(QStringLiteral("ORA-00001"))) << qPrintable(result.errorMessage);
    const QString message = result.message();
    EXPECT_TRUE(message.contains(QStringLiteral("データベースは変更されていません")));
    EXPECT_TRUE(message.contains(result.failedStatement));
    EXPECT_TRUE(message.contains(QStringLiteral("ORA-00001")));
    // Neither the statements before the failure nor those after it remain.
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, ReadsFilesWrittenInShiftJis)
{
    const QByteArray bytes =
        rtl::toCp932(QStringLiteral("insert into BASIC.コード表 (コード, 名称) values (5, '髙橋①')\r\n/\r\n")).bytes;
    // Guards the test itself: if these bytes also read as UTF-8, the run could succeed without the
    // Shift_JIS path being taken.
    ASSERT_FALSE(bytes.isValidUtf8());
    const BatchResult result = runner()->run(writeScript(bytes));
    ASSERT_TRUE(result.succeeded) << qPrintable(result.message());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("既存"), QStringLiteral("髙橋①")}));
}

TEST_F(BatchRunnerTest, AStatementWithABindVariableFailsAndChangesNothing)
{
    // Statements are sent as written: nothing is bound to :name.
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (6, '六')\n/\n"
                                       "update BASIC.コード表 set 名称 = :名称 where コード = 1\n/\n");
    const BatchResult result = runner()->run(script);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.failedLine, 3);
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, AnEmptyStatementIsReportedAsAFailure)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n/\n\n/\n");
    const BatchResult result = runner()->run(script);
    EXPECT_FALSE(result.succeeded) << qPrintable(result.message());
    // The "/" line that ends no statement.
    EXPECT_EQ(result.failedLine, 4);
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, AnUnendedLastStatementIsRefusedWithItsLineAndNothingRuns)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n/\n"
                                       "\n"
                                       "insert into BASIC.コード表 (コード, 名称) values (3, '三')\n");
    const BatchResult result = runner()->run(script);
    EXPECT_FALSE(result.succeeded) << qPrintable(result.message());
    EXPECT_EQ(result.executed, 0);
    EXPECT_EQ(result.failedLine, 4);
    EXPECT_TRUE(result.message().contains(QStringLiteral("4行目"))) << qPrintable(result.message());
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, ASlashWithABlankBeforeItBelongsToTheStatement)
{
    // " /" does not end the first insert: the two inserts and that line are
    // one statement, which the engine refuses.
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n /\n"
                                       "insert into BASIC.コード表 (コード, 名称) values (3, '三')\r\n/\r\n");
    const BatchResult result = runner()->run(script);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.failedLine, 1);
    EXPECT_TRUE(result.failedStatement.contains(QStringLiteral("\n /\n"))) << qPrintable(result.failedStatement);
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, AStatementEndedOnlyByASlashWithBlanksIsRefusedNotDropped)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n/ \n");
    const BatchResult result = runner()->run(script);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.failedLine, 1);
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, BytesOfNeitherEncodingAreRefusedWithTheirLine)
{
    const QByteArray bytes = QByteArray("insert into BASIC.コード表 (コード, 名称) values (2, '二')\n/\n")
                             + "insert into BASIC.コード表 (コード, 名称) values (3, '\xE4\xB8')\n/\n";
    const BatchResult result = runner()->run(writeScript(bytes));
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.errorMessage.contains(QStringLiteral("3行目"))) << qPrintable(result.errorMessage);
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});
}

TEST_F(BatchRunnerTest, AMissingFileOrDatabaseIsReportedWithoutRunningAnything)
{
    const BatchResult noFile = runner()->run(folder.filePath(QStringLiteral("missing.sql")));
    EXPECT_FALSE(noFile.succeeded);
    EXPECT_TRUE(noFile.errorMessage.contains(QStringLiteral("missing.sql")));

    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (7, '七')\n/\n");
    // The folder "none" does not exist, so the connection cannot be made.
    BatchRunner elsewhere(db::ConnectionParameters::sqliteFile(folder.filePath(QStringLiteral("none/none.db"))));
    const BatchResult noDatabase = elsewhere.run(script);
    EXPECT_FALSE(noDatabase.succeeded);
    // An empty statement marks a run that failed before it reached any statement; the error
    // message then has to say it all.
    EXPECT_TRUE(noDatabase.failedStatement.isEmpty());
    EXPECT_FALSE(noDatabase.errorMessage.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none/none.db"))));
}

TEST_F(BatchRunnerTest, TheSameRunnerRunsAgainAfterAFailure)
{
    // Held in a variable, because here the same runner, with its open connection, has to serve
    // both runs. The first fails on the existing key 1; the second commits just if that failure
    // left no transaction behind.
    std::unique_ptr<BatchRunner> batch = runner();
    EXPECT_FALSE(batch->run(writeScript("insert into BASIC.コード表 (コード) values (1)\n/\n")).succeeded);
    const BatchResult second = batch->run(writeScript("insert into BASIC.コード表 (コード, 名称) values (8, '八')\n/\n"));
    ASSERT_TRUE(second.succeeded) << qPrintable(second.message());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("既存"), QStringLiteral("八")}));
}

// ---- the window ------------------------------------------------------------------

TEST_F(BatchRunnerTest, WindowAsksBeforeRunningAndShowsTheCounts)
{
    const QString script = writeScript("insert into BASIC.コード表 (コード, 名称) values (9, '九')\n/\n");
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    sqlbatch::TForm1 window(runner());
    QString startFolder;
    // Stands in for the file dialog: it notes the folder the window proposes and returns the
    // script at once.
    window.setFileChooser([&](QWidget*, const QString& folderShown, const QString&) {
        startFolder = folderShown;
        return script;
    });

    // Queued before the click, because the question is asked and answered within Button1Click().
    messages.queueAnswer(ui::MessageAnswer::No);
    window.Button1Click();
    // A refused run leaves no result at all, which is different from a failed one.
    EXPECT_FALSE(window.lastResult().has_value());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("実行しますか？"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("既存")});

    messages.queueAnswer(ui::MessageAnswer::Yes);
    window.Button1Click();
    // One question from the first click, then a question and a report from the second: 1 + 2 = 3.
    ASSERT_EQ(messages.messages().size(), 3u);
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Information);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("処理件数:1\r\nエラー件数:0"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("既存"), QStringLiteral("九")}));
    EXPECT_FALSE(startFolder.isEmpty());
}

TEST_F(BatchRunnerTest, WindowDoesNothingWhenNoFileIsChosen)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    sqlbatch::TForm1 window(runner());
    // An empty path is what a cancelled dialog looks like to the window. No answer is queued, as
    // no question may be asked.
    window.setFileChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    window.Button1Click();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(window.lastResult().has_value());
}

TEST_F(BatchRunnerTest, WindowShowsAFailureAsAnError)
{
    // Repeats the key of the existing row, so the run fails after the person has agreed to it, and
    // the report comes as an error with the statement and the engine's message.
    const QString script = writeScript("insert into BASIC.コード表 (コード) values (1)\n/\n");
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    sqlbatch::TForm1 window(runner());
    window.setFileChooser([&](QWidget*, const QString&, const QString&) { return script; });
    messages.queueAnswer(ui::MessageAnswer::Yes);
    window.Button1Click();
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("insert into BASIC.コード表 (コード) values (1)")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00001")));
}

} // namespace
