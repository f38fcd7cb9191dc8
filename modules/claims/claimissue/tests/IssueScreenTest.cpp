// The claim issuance main screen driven as a person would, offscreen, on the demonstration
// database of each engine: a month and an office picked, the claim files made and put on a
// folder medium or the transmission folder under the federation's names, the archive
// listed and extracted by lhasa, the states recorded; an existing file asked before it is
// replaced; a missing medium told with nothing half-written; the refusals; the output
// folder opened; and the module file started through the host.

#include "IssueWorld.h"

#include "modules/claims/claimissue/ClaimManagement.h"
#include "modules/claims/claimissue/RKD00300.h"
#include "modules/claims/claimissue/RKD00396.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "modules/claims/claimfile/ClaimFileFrame.h"
#include "modules/claims/engine/RKD00210.h"
#include "platform/os/SharedLibrary.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using claimissuetest::IssueWorld;
using ui::MessageAnswer;

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/claimissue"));
// The office number as the list shows it. The database keys the same office by the code 1, so the
// folder lookup and the rows of the management table use 1 where the list and the file names use
// this number.
const QString kOffice = QStringLiteral("1370100011");
// Handed to each screen in place of the machine's date. The screen opens on the month of this day,
// so 10 July 2024 gives claim month 202407, and an output made in the run is recorded with the
// issue date 2024/07/10.
const rtl::TDateTime kToday = rtl::encodeDate(2024, 7, 10);

// A file that cannot be opened reads as empty bytes, the same as an empty file. Most callers then
// look for particular content, so a missing file fails their expectation without a check of its
// own.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name so that a whole folder can be compared with a literal list. A folder that does
// not exist gives an empty list, so an empty result does not prove that the folder is there; tests
// that care ask QFileInfo::exists as well.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// One string a row, the cells joined by a bar in the order number, name, state, issue date. An
// office with neither state nor date therefore ends in two bars, as in "1370100011|デモ在宅ケアセンター||".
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

// Clicks with a real mouse event at the middle of the row, so selection goes the way it does for a
// person. The row's rectangle is in viewport coordinates and needs a laid-out list, hence the
// calls from inside the modal action. A number not found is a non-fatal failure, so the action
// goes on and can still close the screen.
void clickRow(QTreeWidget& list, const QString& number)
{
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        if (item->text(TfrmSeikyuHako::colJigyosyoNo) == number) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no row " << number.toStdString();
}

// Each test gets a world of its own on the engine given as the parameter. The screen runs through
// showModal, where the scripted modal service performs the queued action in the person's place;
// messages are answered and recorded by the host's scripted message service.
class IssueScreen : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // The order counts: an engine that is not available skips the test before its reason could
        // be taken for a failure, the confirmed claim is in the database before the host starts,
        // and the hand-off record comes last. A screen uses that record up when it starts, so a
        // test that opens a second screen leaves another one first.
        world = std::make_unique<IssueWorld>(GetParam());
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->makeConfirmedClaim());
        world->startHost();
        ASSERT_TRUE(world->leaveHandOff());
    }

    // Asked of the host at each use, not kept as a reference, because some tests destroy the host
    // and put another in its place, and the message service goes with it.
    ui::ScriptedMessageService& messages() { return world->host->messages(); }
    // The texts of the messages so far, for failure output and for searches over a whole run. The
    // line of three dashes between them also lets a test tell one message from several.
    QString shown()
    {
        QStringList texts;
        for (const ui::Message& message : messages().messages())
            texts << message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }
    // Only works out the path for office code 1 under the base folder. It creates nothing, which
    // is why tests can use it to show that a refused run left no folder behind.
    QString officeFolder() const
    {
        return claimfile::officeFolder(world->folder(QStringLiteral("base")), kOffice, 1).value();
    }
    // The recorded state as code, claim month, start date, issue date, state. For example
    // "1|202407|2024/07/01|-|3" is office 1 with its data made and no issue date yet; after the
    // output the dash becomes the date and the state 4.
    QStringList management()
    {
        return world->rows(QStringLiteral("select 事業所ＣＤ, 請求年月, 開始年月日, 発行日, 請求状況 from RECEIPT.請求管理 order by 1, 2"));
    }

    // Opens the screen on July 2024 and lets the action act; closes it with "閉じる".
    void withScreen(const std::function<void(TfrmSeikyuHako&)>& action)
    {
        // Day and base folder are set before showModal because the screen opens on the month of
        // that day. The action is queued first, since showModal returns only after the screen has
        // closed. Result 1 is what the close button gives; a screen that ends by itself gives
        // mrCancel.
        TfrmSeikyuHako form;
        form.SetToday(kToday);
        form.SetBaseFolder(world->folder(QStringLiteral("base")));
        modal.queueAction([&](ui::Form&) {
            // Without a connection the action is not run, and the messages say why. A fatal
            // assertion inside the action itself leaves only that action, so the close button is
            // still pressed afterwards.
            ASSERT_NE(form.Database1(), nullptr) << qPrintable(shown());
            action(form);
            form.bibBack->click();
        });
        EXPECT_EQ(form.showModal(), 1);
    }

    // Picks office 1 and makes its files, answering the questions in order.
    void makeAndOutput(TfrmSeikyuHako& form, std::initializer_list<MessageAnswer> answers)
    {
        // The answers must be queued before the click, because the run asks its questions while
        // the click is still being handled. They are used in the order of the questions. The
        // notice that ends a run needs no answer, so two answers can go with three recorded
        // messages.
        clickRow(*form.lvsJigyosyo, kOffice);
        messages().queueAnswers(answers);
        form.SpeedButton1->click();
    }

    std::unique_ptr<IssueWorld> world;
    ui::ScriptedModalService modal;
    // Declared after the service it installs, so it is destroyed first and the service is never
    // left installed after its own end.
    ui::ScopedModalService modalScope{modal};
};

// The full way through the screen: the files are made in the office folder, then copied to the
// medium under a different name, then the state is recorded. The claim month is July, but the
// claims are for services of June, so the file on the medium carries 202406.
TEST_P(IssueScreen, AMonthsFilesPutOnAFolderMedium)
{
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    // A file of an earlier run of the month goes; another month's stays.
    ASSERT_TRUE(QDir().mkpath(officeFolder()));
    // The names are made of claim month, service month, office number and K: 202407, 202405,
    // 1370100011 for the first and 202406, 202405, 1370100011 for the second. Both have the
    // service month May, so only the claim month at the front decides which one is removed.
    for (const char* name : {"2024072024051370100011K.csv", "2024062024051370100011K.csv"}) {
        QFile earlier(QDir(officeFolder()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    // Filled inside the action and checked after it, because the form and its list no longer exist
    // once withScreen returns.
    QStringList before, after;
    withScreen([&](TfrmSeikyuHako& form) {
        EXPECT_EQ(form.GetSeikyuYM(), 202407);
        EXPECT_EQ(form.SeikyuNenText(), QStringLiteral("令和6年7月"));
        before = rowsOf(*form.lvsJigyosyo);
        // Asked to make the files, then to insert the medium.
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::Yes});
        after = rowsOf(*form.lvsJigyosyo);
        QDir().mkpath(kShots);
        EXPECT_TRUE(ui::grabToPng(form, QDir(kShots).filePath(QStringLiteral("main.png"))));
    });
    EXPECT_EQ(before, QStringList{kOffice + QStringLiteral("|デモ在宅ケアセンター||")});
    EXPECT_EQ(after, QStringList{kOffice + QStringLiteral("|デモ在宅ケアセンター|出力データ作成済み|2024/07/10")});
    // The question to make the files, the question to insert the medium, and the closing notice.
    // The assertion is fatal because the next lines take messages by their index.
    ASSERT_EQ(messages().messages().size(), 3u) << qPrintable(shown());
    EXPECT_TRUE(messages().messages()[0].text.contains(QStringLiteral("選択された事業所のデータを作成しますか？")));
    EXPECT_TRUE(messages().messages()[1].text.contains(QStringLiteral("デモ在宅ケアセンターの6月分のデータをＦＤにコピーします。")))
        << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("媒体出力処理は正常に終了しました。")));

    // The claim file of June under its medium name: the control record, the invoice and
    // statement lines as data records, the end record.
    ASSERT_EQ(filesIn(medium), QStringList{QStringLiteral("K0202406.CSV")});
    const QList<QByteArray> lines = readBytes(QDir(medium).filePath(QStringLiteral("K0202406.CSV"))).split('\n');
    // At least a control record, one data record, the end record, and the empty piece that split
    // leaves behind the last line break.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines.front().startsWith("1,1,")) << lines.front().toStdString();
    for (const char* field : {"\"711\"", "\"1370100011\"", "\"202407\""})
        EXPECT_TRUE(lines.front().contains(field)) << lines.front().toStdString();
    // The field after the record's number is accepted with or without quotation marks.
    EXPECT_TRUE(lines.at(1).startsWith("2,2,\"7111\"") || lines.at(1).startsWith("2,2,7111")) << lines.at(1).toStdString();
    // The file ends in a line break, so the last piece of the split is empty and the end record is
    // the one before it.
    EXPECT_TRUE(lines.at(lines.size() - 2).startsWith("3,")) << "the end record closes the file";
    // The intermediate file stays in the office folder; its volume went to the medium.
    EXPECT_EQ(filesIn(officeFolder()),
              (QStringList{QStringLiteral("2024062024051370100011K.csv"), QStringLiteral("2024072024061370100011K.csv")}));
    // The start date is the first day of the claim month and the issue date is the day given to
    // the screen.
    EXPECT_EQ(management(), QStringList{QStringLiteral("1|202407|2024/07/01|2024/07/10|4")});
}

// With this medium setting the only question is whether to make the files; no medium has to be
// inserted. The result is checked by an independent program, lhasa, which must be installed: if it
// cannot be started, waitForFinished returns false and the test fails.
TEST_P(IssueScreen, ToTheTransmissionFolderPackedIntoTheArchiveLhasaReads)
{
    const QString send = world->folder(QStringLiteral("send"));
    ASSERT_TRUE(QDir().mkpath(send));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("1")}, {QStringLiteral("DENSO"), send}});
    QByteArray volume;
    withScreen([&](TfrmSeikyuHako& form) {
        makeAndOutput(form, {MessageAnswer::Yes});
    });
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("媒体出力処理は正常に終了しました。"))) << qPrintable(shown());
    // The folder's name is the office number with J before it and 0 after it, and the archive is
    // named after the service month: 202406 followed by 00.
    const QString folder = QDir(send).filePath(QStringLiteral("J13701000110"));
    ASSERT_EQ(filesIn(folder), QStringList{QStringLiteral("20240600.lzh")});

    // The volume the archive must hold, made again from the intermediate file.
    claimfile::TVolumeRequest request;
    // The comparison at the end is byte for byte, so these fields have to match what the screen
    // uses for this run. The intermediate file is the one the run has just left in the office
    // folder.
    request.IntermediatePath = QDir(officeFolder()).filePath(QStringLiteral("2024072024061370100011K.csv"));
    // A path and the start of a file name in one: the volume is written into the folder "again"
    // with a name that begins with K. The folder has to exist before writeVolumeFiles is called.
    request.VolumePrefix = world->folder(QStringLiteral("again/")) + QStringLiteral("K");
    request.ExchangeID = QStringLiteral("711");
    request.OfficeNo = kOffice;
    request.ClaimMonth = 202407;
    request.Medium = claimfile::TMedium{1};
    ASSERT_TRUE(QDir().mkpath(world->folder(QStringLiteral("again"))));
    const QStringList again = claimfile::writeVolumeFiles(request);
    ASSERT_EQ(again.size(), 1);

    QProcess list;
    list.start(QStringLiteral("lhasa"), {QStringLiteral("l"), QDir(folder).filePath(QStringLiteral("20240600.lzh"))});
    ASSERT_TRUE(list.waitForFinished(60000));
    EXPECT_EQ(list.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(list.readAll()).contains(QStringLiteral("K0202406.CSV"), Qt::CaseInsensitive));
    const QString out = world->folder(QStringLiteral("extracted"));
    ASSERT_TRUE(QDir().mkpath(out));
    QProcess extract;
    // The extraction writes to the working directory, so a folder of its own makes sure that the
    // one file found there came out of the archive.
    extract.setWorkingDirectory(out);
    extract.start(QStringLiteral("lhasa"), {QStringLiteral("x"), QDir(folder).filePath(QStringLiteral("20240600.lzh"))});
    ASSERT_TRUE(extract.waitForFinished(60000));
    ASSERT_EQ(extract.exitCode(), 0) << extract.readAll().toStdString();
    ASSERT_EQ(filesIn(out).size(), 1);
    // The tool may write the name in another case than the archive holds, so the name is compared
    // in capitals here and without regard to case in the listing. The file is then opened under
    // the name it really has on disk.
    EXPECT_EQ(filesIn(out).front().toUpper(), QStringLiteral("K0202406.CSV"));
    EXPECT_EQ(readBytes(QDir(out).filePath(filesIn(out).front())), readBytes(again.front()));
    EXPECT_EQ(management(), QStringList{QStringLiteral("1|202407|2024/07/01|2024/07/10|4")});
}

// Both cases run the same make and copy and differ only in the third answer, the one about the
// file already on the medium.
TEST_P(IssueScreen, AnExistingFileIsAskedBeforeItIsReplaced)
{
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool replaced;
    };
    const Case cases[] = {{"kept", MessageAnswer::No, false}, {"replaced", MessageAnswer::Yes, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the messages of the first case would still be counted, and index 2 below
        // would not be the question about the existing file of the second.
        messages().clear();
        const QString existing = QDir(medium).filePath(QStringLiteral("K0202406.CSV"));
        QFile old(existing);
        // Written anew for each case, so the second does not depend on what the first left on the
        // medium.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("an earlier medium");
        old.close();
        ASSERT_TRUE(world->leaveHandOff());
        withScreen([&](TfrmSeikyuHako& form) {
            makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::Yes, c.answer});
        });
        ASSERT_GE(messages().messages().size(), 3u) << qPrintable(shown());
        EXPECT_TRUE(messages().messages()[2].text.contains(QStringLiteral("ファイルが既に存在します。"))) << qPrintable(shown());
        // Two checks from opposite sides. A file kept must still have its old bytes, so an emptied
        // file fails here; a file replaced must also begin with a control record, so an emptied
        // file fails the next line.
        EXPECT_EQ(readBytes(existing) == QByteArray("an earlier medium"), !c.replaced);
        EXPECT_EQ(readBytes(existing).startsWith("1,1,"), c.replaced);
    }
}

// The files are made before the medium is touched, so the failure leaves the office in the state
// "made" with no issue date, and the output can be repeated later without making them again. The
// missing folder must not be created on the way.
TEST_P(IssueScreen, AMissingMediumIsToldAndNothingIsHalfWritten)
{
    const QString medium = world->folder(QStringLiteral("no-such-drive"));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    QStringList after;
    withScreen([&](TfrmSeikyuHako& form) {
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::Yes});
        after = rowsOf(*form.lvsJigyosyo);
    });
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("媒体への出力処理でエラーが発生しました。"))) << qPrintable(shown());
    EXPECT_FALSE(QFileInfo::exists(medium));
    EXPECT_EQ(after, QStringList{kOffice + QStringLiteral("|デモ在宅ケアセンター|データ作成済み|")})
        << "made, not output";
    EXPECT_EQ(management(), QStringList{QStringLiteral("1|202407|2024/07/01|-|3")});
}

// Each case meets exactly one check and is stopped by it, with no question asked and nothing
// written. The output-only cases press the button that copies existing files; the others press the
// one that makes and copies.
TEST_P(IssueScreen, TheChecksBeforeARun)
{
    struct Case {
        const char* name;
        std::map<QString, QString> settings;
        bool pick;
        bool outputOnly;
        QString told;
        bool folderMade = false;
    };
    // The last two cases have the same settings and differ only in the office folder: if it is
    // missing, the whole output is said not to have been made, and if it is there but empty, the
    // office is named. The case without a medium relies on settings() leaving nothing of the case
    // before it.
    const Case cases[] = {
        {"no office chosen", {{QStringLiteral("BAITAI"), QStringLiteral("2")}}, false, false, QStringLiteral("事業所が選択されていません。")},
        {"no medium", {}, true, false, QStringLiteral("データ作成先が指定されていません。")},
        {"internet before November 2014 is fine from then on: July 2024 runs to the missing folder check",
         {{QStringLiteral("BAITAI"), QStringLiteral("7")}}, true, true, QStringLiteral("出力先が指定されていません。")},
        {"output alone to an FD or CD-R folder left empty",
         {{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), QString()}}, true, true,
         QStringLiteral("出力先が指定されていません。")},
        {"output alone before the office folder was made",
         {{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), world->folder(QStringLiteral("medium"))}}, true, true,
         QStringLiteral("出力ファイルが作成されていません。")},
        {"output alone for an office whose files were never made",
         {{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), world->folder(QStringLiteral("medium"))}}, true, true,
         QStringLiteral("デモ在宅ケアセンターのＣＳＶデータが作成されていません。"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        world->settings(c.settings);
        // Removing a folder that is not there does no harm. Each case therefore starts without an
        // office folder, and only the last one makes it again, empty.
        QDir(officeFolder()).removeRecursively();
        if (c.folderMade) {
            ASSERT_TRUE(QDir().mkpath(officeFolder()));
        }
        ASSERT_TRUE(world->leaveHandOff());
        withScreen([&](TfrmSeikyuHako& form) {
            if (c.pick)
                clickRow(*form.lvsJigyosyo, kOffice);
            (c.outputOnly ? form.bibSytryk2 : form.SpeedButton1)->click();
        });
        // One message and no queued answer: the check spoke before the question that opens a run,
        // and no second notice followed.
        ASSERT_EQ(messages().messages().size(), 1u) << qPrintable(shown());
        EXPECT_TRUE(messages().lastMessage().text.contains(c.told)) << qPrintable(shown());
        EXPECT_TRUE(management().isEmpty());
        EXPECT_TRUE(filesIn(officeFolder()).isEmpty()) << "no file was made";
    }
}

// The limit goes by the claim month, which the screen takes from the day it is given: 15 October
// 2014 gives 201410 and is refused, 3 November 2014 gives 201411 and goes on to the first
// question. withScreen is not used because it fixes the day in July 2024.
TEST_P(IssueScreen, InternetClaimsBeforeNovember2014AreRefused)
{
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("7")}, {QStringLiteral("DENSO_INTERNET"), world->folder(QStringLiteral("medium"))}});
    struct Case {
        rtl::TDateTime today;
        bool refused;
    };
    for (const Case& c : {Case{rtl::encodeDate(2014, 10, 15), true}, Case{rtl::encodeDate(2014, 11, 3), false}}) {
        messages().clear();
        ASSERT_TRUE(world->leaveHandOff());
        // The demonstration claims belong to 2024, so in 2014 no office would be listed on their
        // account. With this mark the offices are listed in any month, and there is something to
        // select.
        world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
        TfrmSeikyuHako form;
        form.SetToday(c.today);
        form.SetBaseFolder(world->folder(QStringLiteral("base")));
        modal.queueAction([&](ui::Form&) {
            form.bibAllSel->click();
            // Queued only where a question is expected, so no answer is left over in the refused
            // case. Answering No ends the accepted case right after that question, which keeps the
            // count at one message in both.
            if (!c.refused)
                messages().queueAnswer(MessageAnswer::No);
            form.bibDtsksi2->click();
            form.bibBack->click();
        });
        EXPECT_EQ(form.showModal(), 1);
        ASSERT_EQ(messages().messages().size(), 1u) << qPrintable(shown());
        EXPECT_EQ(messages().lastMessage().text.contains(QStringLiteral("請求年月が平成26年10月以前はご利用できません。")), c.refused)
            << qPrintable(shown());
    }
}

// The question about errors comes between making and copying. Declining it therefore leaves the
// intermediate file in the office folder and the error state in the list, while the medium stays
// empty and no issue date appears.
TEST_P(IssueScreen, AnOfficeWithErrorsIsNamedAndDecliningStopsBeforeTheMedium)
{
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set エラー有無 = '2' where 事業所ＣＤ = 1"));
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    QStringList after;
    withScreen([&](TfrmSeikyuHako& form) {
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::No});
        after = rowsOf(*form.lvsJigyosyo);
    });
    ASSERT_EQ(messages().messages().size(), 3u) << qPrintable(shown());
    const ui::Message& question = messages().messages()[1];
    EXPECT_TRUE(question.text.contains(QStringLiteral("下記事業所のデータにはエラーが含まれていますが")));
    // The offices concerned are listed at the end of the text as number, space and name, so with a
    // single office the question ends in its line.
    EXPECT_TRUE(question.text.endsWith(kOffice + QStringLiteral(" デモ在宅ケアセンター"))) << qPrintable(question.text);
    // No is the default, so confirming without reading does not send out data with errors.
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("データ作成処理は中断されました。")));
    EXPECT_EQ(after, QStringList{kOffice + QStringLiteral("|デモ在宅ケアセンター|エラー|")});
    EXPECT_TRUE(filesIn(medium).isEmpty());
    EXPECT_EQ(filesIn(officeFolder()), QStringList{QStringLiteral("2024072024061370100011K.csv")}) << "the files were made";
}

// The added claim has no confirmation date, as the insert does not name that column; another
// recipient and insured number set it apart from the confirmed one it is copied from. Unlike the
// question about errors, this one comes before anything is made, so declining leaves neither a
// folder nor a recorded state.
TEST_P(IssueScreen, UnconfirmedClaimsAreWarnedOfOnce)
{
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ = 2"));
    // Beside the confirmed claim, one of another recipient not yet confirmed.
    world->execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, "
                                  "市町村ＣＤ, 被保険者番号) select 請求年月, サービス提供年月, 事業所ＣＤ, '0000002', 様式ＣＤ, "
                                  "市町村ＣＤ, '0000099999' from RECEIPT.利用者請求情報 where 事業所ＣＤ = 1"));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), world->folder(QStringLiteral("medium"))}});
    int listed = 0;
    withScreen([&](TfrmSeikyuHako& form) {
        listed = form.lvsJigyosyo->topLevelItemCount();
        clickRow(*form.lvsJigyosyo, kOffice);
        messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::No});
        form.SpeedButton1->click();
    });
    EXPECT_GE(listed, 1);
    ASSERT_EQ(messages().messages().size(), 2u) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("未確定の請求データが含まれています。")))
        << qPrintable(shown());
    EXPECT_TRUE(management().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(officeFolder()));
}

// Without a confirmation date the claim counts as unconfirmed, and office 1 has nothing else. The
// run has to stop on that finding; a question whether to go on despite unconfirmed claims would
// make no sense with nothing left to put out.
TEST_P(IssueScreen, AnOfficeWithNothingConfirmedIsToldBeforeAnyQuestionAboutUnconfirmedClaims)
{
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ = 2"));
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where 事業所ＣＤ = 1"));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), world->folder(QStringLiteral("medium"))}});
    withScreen([&](TfrmSeikyuHako& form) {
        form.bibAllSel->click();
        messages().queueAnswers({MessageAnswer::Yes});
        form.SpeedButton1->click();
    });
    ASSERT_EQ(messages().messages().size(), 2u) << qPrintable(shown());
    EXPECT_FALSE(shown().contains(QStringLiteral("未確定の請求データが含まれています。"))) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("には確定されているデータが存在しません。")))
        << qPrintable(shown());
    // The single answer went to the opening question, and the notice after it took none.
    EXPECT_EQ(messages().pendingAnswers(), 0u);
    EXPECT_TRUE(management().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(officeFolder()));
}

// A path below an ordinary file cannot be created whatever rights the test runs with, so this
// fails dependably where a write-protected folder might not. The form is set up by hand because
// withScreen would give it the usual base folder.
TEST_P(IssueScreen, AnOfficeFolderThatCannotBeMadeEndsTheRun)
{
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), world->folder(QStringLiteral("medium"))}});
    // A file stands where the folders would go.
    const QString blocker = world->folder(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TfrmSeikyuHako form;
    form.SetToday(kToday);
    form.SetBaseFolder(blocker);
    modal.queueAction([&](ui::Form&) {
        clickRow(*form.lvsJigyosyo, kOffice);
        messages().queueAnswer(MessageAnswer::Yes);
        form.SpeedButton1->click();
        form.bibBack->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("ファイル作成ディレクトリの作成でエラーが発生しました。")))
        << qPrintable(shown());
    EXPECT_TRUE(management().isEmpty());
}

// The person cancels on the progress window once the office's statements are being written: the
// run stops, the office gets no state, nothing reaches the medium, and the person is told.
TEST_P(IssueScreen, CancellingTheCreationStopsBeforeTheMedium)
{
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    bool pressed = false;
    QString caption;
    QStringList after;
    withScreen([&](TfrmSeikyuHako& form) {
        // The run happens inside the click, so the button can only be pressed from within it. A
        // timer with interval 0 fires whenever the run lets events through while its progress
        // window is up.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Looked up again at each tick, because the window may not exist yet or may still be
            // hidden. Waiting for the text about the statements puts the cancel in the middle of
            // the creation and not at its start.
            auto* progress = form.findChild<TfrmRKD00210*>();
            if (progress != nullptr && progress->isVisible()
                && progress->lblMsg1->text().contains(QStringLiteral("の介護給付費請求明細書情報を作成しています。"))) {
                caption = progress->windowTitle();
                progress->button1->click();
                pressed = true;
                watch.stop();
            }
        });
        watch.start();
        makeAndOutput(form, {MessageAnswer::Yes});
        after = rowsOf(*form.lvsJigyosyo);
    });
    // Shows that the button really was pressed; otherwise the run would have gone through without
    // a cancel.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(caption, QStringLiteral("媒体出力データ作成状況"));
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("データ作成処理は中断されました。"))) << qPrintable(shown());
    EXPECT_EQ(after, QStringList{kOffice + QStringLiteral("|デモ在宅ケアセンター||")});
    EXPECT_TRUE(management().isEmpty());
    EXPECT_TRUE(filesIn(medium).isEmpty());
}

// A care-plan office: its statements in the claim file of June, its benefit-management slip in
// the office's slip file; with statements and slips set apart each goes on a medium of its own.
TEST_P(IssueScreen, StatementsAndSlipsOnMediaOfTheirOwn)
{
    // Adds to the claim made in SetUp, so the office has both kinds of data.
    ASSERT_TRUE(world->makeConfirmedSlip());
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium},
                     {QStringLiteral("BAITAIKBN1"), QStringLiteral("0")}});
    withScreen([&](TfrmSeikyuHako& form) {
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
    });
    // The question to make the files, one question for each medium with the statements first and
    // the slips second, and the closing notice.
    ASSERT_EQ(messages().messages().size(), 4u) << qPrintable(shown());
    EXPECT_TRUE(messages().messages()[1].text.contains(QStringLiteral("の6月分の請求書情報をＦＤにコピーします。"))) << qPrintable(shown());
    EXPECT_TRUE(messages().messages()[2].text.contains(QStringLiteral("の給付管理票情報をＦＤにコピーします。"))) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("媒体出力処理は正常に終了しました。")));
    EXPECT_EQ(filesIn(medium), (QStringList{QStringLiteral("K0202406.CSV"), QStringLiteral("S0202406.CSV")}));
    // The slip file is named by claim month, office number and S: 202407, 1370100011. It has no
    // service month, unlike the K file beside it, whose name has 202406 in between.
    EXPECT_EQ(filesIn(officeFolder()),
              (QStringList{QStringLiteral("2024071370100011S.csv"), QStringLiteral("2024072024061370100011K.csv")}));
    const QList<QByteArray> slips = readBytes(QDir(medium).filePath(QStringLiteral("S0202406.CSV"))).split('\n');
    ASSERT_GE(slips.size(), 3);
    // The control record tells the two kinds of file apart: 821 here, 711 in the claim file.
    EXPECT_TRUE(slips.front().contains("\"821\"")) << slips.front().toStdString();
    bool slipLine = false;
    for (const QByteArray& line : slips)
        slipLine = slipLine || line.contains("\"8222\"");
    EXPECT_TRUE(slipLine) << "the slip's lines are on the medium";
    // Two files went out, but the state is kept for the office and month as a whole, so there is
    // one row.
    EXPECT_EQ(management(), QStringList{QStringLiteral("1|202407|2024/07/01|2024/07/10|4")});
}

// An office with benefit-management slips only: a slip file and no claim file, the slip put
// out under the month before the claim month.
TEST_P(IssueScreen, AnOfficeWithSlipsOnly)
{
    ASSERT_TRUE(world->makeConfirmedSlip());
    // Leaves only the rows with form code 12, which are the slips. With no statements there is no
    // K file and one medium question fewer than in the test before.
    world->execute(QStringLiteral("delete from RECEIPT.利用者請求情報 where 様式ＣＤ <> 12"));
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    withScreen([&](TfrmSeikyuHako& form) {
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::Yes});
    });
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("媒体出力処理は正常に終了しました。"))) << qPrintable(shown());
    EXPECT_EQ(filesIn(officeFolder()), QStringList{QStringLiteral("2024071370100011S.csv")});
    EXPECT_EQ(filesIn(medium), QStringList{QStringLiteral("S0202406.CSV")});
    EXPECT_EQ(management(), QStringList{QStringLiteral("1|202407|2024/07/01|2024/07/10|4")});
}

// A database failure at each statement of a run on the screen's own connection, one after the
// other until the run gets through: success is told only of an output that happened, no office
// is recorded as output without its file on the medium, nor as made without its claim file.
// Every failure of the output run is told ("ORA-").

TEST_P(IssueScreen, AFailureAtAnyStatementOfTheCreationLeavesNoStateWithoutItsFile)
{
    // The loop raises the number of the failing statement by one each round. A round in which the
    // fault did not fire had fewer statements than that number, so every position has been tried
    // and the loop ends. The bound of 400 stops a run that would never get that far.
    const QString medium = world->folder(QStringLiteral("fd"));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    bool reachedTheEnd = false;
    int tried = 0;
    for (int failing = 1; !reachedTheEnd && failing < 400; ++failing) {
        SCOPED_TRACE(failing);
        messages().clear();
        // State, medium and office folder are all put back, because a file or row left by an
        // earlier round could make a later one look consistent when it is not.
        world->execute(QStringLiteral("delete from RECEIPT.請求管理"));
        QDir(medium).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(medium));
        QDir(officeFolder()).removeRecursively();
        ASSERT_TRUE(world->leaveHandOff());
        bool fired = false;
        withScreen([&](TfrmSeikyuHako& form) {
            clickRow(*form.lvsJigyosyo, kOffice);
            // Created after the screen has opened and the row is chosen, so counting starts with
            // the run and not with the statements that fill the list. Whether it fired has to be
            // read before it goes out of scope at the end of the action.
            db::testing::FaultInjector fault(*form.Database1(), failing);
            messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
            form.SpeedButton1->click();
            fired = fault.fired();
        });
        ++tried;
        const QString told = shown();
        const QStringList states = world->rows(QStringLiteral("select 請求状況 from RECEIPT.請求管理"));
        // The round without a failure has to succeed completely. After a failure the checks below
        // go in one direction only: each state found must have its file, but a missing state is
        // accepted.
        if (!fired) {
            reachedTheEnd = true;
            EXPECT_TRUE(told.contains(QStringLiteral("媒体出力処理は正常に終了しました。"))) << qPrintable(told);
            EXPECT_EQ(states, QStringList{QStringLiteral("4")});
            continue;
        }
        // Success is told only of an output that happened.
        if (told.contains(QStringLiteral("媒体出力処理は正常に終了しました。"))) {
            EXPECT_EQ(states, QStringList{QStringLiteral("4")}) << qPrintable(told);
        }
        if (states.contains(QStringLiteral("4"))) {
            EXPECT_EQ(filesIn(medium), QStringList{QStringLiteral("K0202406.CSV")}) << qPrintable(told);
        }
        if (states.contains(QStringLiteral("3")) || states.contains(QStringLiteral("2"))) {
            EXPECT_TRUE(QFileInfo::exists(QDir(officeFolder()).filePath(QStringLiteral("2024072024061370100011K.csv"))));
        }
    }
    EXPECT_TRUE(reachedTheEnd);
    // The last round ran without a failure and is counted too, so more than 10 rounds means that
    // at least ten statements were made to fail.
    EXPECT_GT(tried, 10) << "the run took many statements, each one tried";
}

TEST_P(IssueScreen, AFailureAtAnyStatementOfTheOutputIsToldAndNeverPassesForSuccess)
{
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    // The files made once; the output run alone then meets the failure.
    withScreen([&](TfrmSeikyuHako& form) {
        // Declining the medium ends the run with the files made and nothing copied, which is the
        // starting point each round below returns to.
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::No});
    });
    ASSERT_TRUE(QFileInfo::exists(QDir(officeFolder()).filePath(QStringLiteral("2024072024061370100011K.csv"))))
        << qPrintable(shown());
    bool reachedTheEnd = false;
    int tried = 0;
    for (int failing = 1; !reachedTheEnd && failing < 200; ++failing) {
        SCOPED_TRACE(failing);
        messages().clear();
        // The row is set back and not deleted, and the office folder is left alone, because an
        // output run by itself needs files that are already made. Without the reset, a state 4
        // from the round before would pass for the result of this one.
        world->execute(QStringLiteral("update RECEIPT.請求管理 set 請求状況 = '3', 発行日 = null"));
        QDir(medium).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(medium));
        ASSERT_TRUE(world->leaveHandOff());
        bool fired = false;
        withScreen([&](TfrmSeikyuHako& form) {
            clickRow(*form.lvsJigyosyo, kOffice);
            db::testing::FaultInjector fault(*form.Database1(), failing);
            // The output alone asks just for the medium; the question whether to make the files
            // belongs to the other button.
            messages().queueAnswers({MessageAnswer::Yes});
            form.bibSytryk2->click();
            fired = fault.fired();
        });
        ++tried;
        const QString told = shown();
        const QStringList states = world->rows(QStringLiteral("select 請求状況 from RECEIPT.請求管理"));
        if (!fired) {
            reachedTheEnd = true;
            EXPECT_TRUE(told.contains(QStringLiteral("媒体出力処理は正常に終了しました。"))) << qPrintable(told);
            EXPECT_EQ(states, QStringList{QStringLiteral("4")});
            continue;
        }
        // Stricter than for the creation: whichever statement fails, the database's own error text
        // has to reach the person.
        EXPECT_TRUE(told.contains(QStringLiteral("ORA-"))) << qPrintable(told);
        // Success is told only of an output that happened (the list read after it may fail).
        if (told.contains(QStringLiteral("媒体出力処理は正常に終了しました。"))) {
            EXPECT_EQ(states, QStringList{QStringLiteral("4")}) << qPrintable(told);
        }
        if (states.contains(QStringLiteral("4"))) {
            EXPECT_EQ(filesIn(medium), QStringList{QStringLiteral("K0202406.CSV")}) << qPrintable(told);
        }
    }
    EXPECT_TRUE(reachedTheEnd);
    EXPECT_GT(tried, 5) << "the run took several statements, each one tried";
}

// Alone, the screen lists the offices marked for claiming. In the integrated system the user's
// ranges decide instead, so the result is offices 2 and 3 without office 1, the reverse of the
// standalone list.
TEST_P(IssueScreen, TheIntegratedSystemListsTheOfficesOfTheUsersRangesMarkedForClaimingOrNot)
{
    // Office 1 is marked for claiming; offices 2 and 3 are not.
    const auto numbers = [](const QStringList& rows) {
        QStringList result;
        for (const QString& row : rows)
            result << row.section(QLatin1Char('|'), 0, 0);
        return result;
    };
    QStringList standalone, integrated, nobody;
    withScreen([&](TfrmSeikyuHako& form) { standalone = numbers(rowsOf(*form.lvsJigyosyo)); });

    // A local object lent to the host's context. The original pointer is kept and put back before
    // the test ends, because the host outlives this object and would otherwise point to one that
    // is gone.
    TTessivaneAppEx menu;
    TFuncParam& context = world->host->context();
    TTessivaneAppEx* const hostMenu = context.clMenu;
    context.inSystemKind = 1;
    context.clMenu = &menu;
    ASSERT_TRUE(world->leaveHandOff());
    // The menu has no user yet at this point; the user is set only afterwards, and the ranges take
    // office codes such as 2, not office numbers.
    withScreen([&](TfrmSeikyuHako& form) { nobody = numbers(rowsOf(*form.lvsJigyosyo)); });
    menu.SetUser(std::make_unique<TZXUser>());
    menu.User()->RangeJigyosyoList()->Add(QStringLiteral("2"));
    menu.User()->RangeJigyosyoList()->Add(QStringLiteral("3"));
    ASSERT_TRUE(world->leaveHandOff());
    withScreen([&](TfrmSeikyuHako& form) { integrated = numbers(rowsOf(*form.lvsJigyosyo)); });
    context.clMenu = hostMenu;
    context.inSystemKind = 0;

    EXPECT_EQ(standalone, QStringList{kOffice});
    EXPECT_EQ(integrated, (QStringList{QStringLiteral("1370100029"), QStringLiteral("1370100037")}));
    EXPECT_TRUE(nobody.isEmpty()) << "without a signed-in user no office is listed";
}

// The office chosen again is the one of the last run, not the one selected when the month changes:
// the selection is cleared first and must still come back. June shows no state because the run was
// recorded for July alone.
TEST_P(IssueScreen, ChangingTheMonthKeepsTheOfficesOfTheLastRunChosen)
{
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    // Set before the screen opens, this puts the mixed-services error mark in front of the
    // office's name. The list shows it in both months, and it does not stop the run.
    world->execute(QStringLiteral("update BASIC.社会資源マスタ set 制度区分 = '2' where 社会資源ＣＤ = 300"));
    QStringList june, back;
    bool chosen = false;
    withScreen([&](TfrmSeikyuHako& form) {
        makeAndOutput(form, {MessageAnswer::Yes, MessageAnswer::Yes});
        form.bibAllCan->click();
        form.cobTaisyoDate->PrevButton()->click();
        june = rowsOf(*form.lvsJigyosyo);
        form.cobTaisyoDate->NextButton()->click();
        back = rowsOf(*form.lvsJigyosyo);
        // The count is tested first, since an empty list has no item to ask.
        chosen = form.lvsJigyosyo->topLevelItemCount() == 1 && form.lvsJigyosyo->topLevelItem(0)->isSelected();
    });
    EXPECT_EQ(june, QStringList{kOffice + QStringLiteral("|【総合事業混在エラー】 デモ在宅ケアセンター||")});
    EXPECT_EQ(back, QStringList{kOffice + QStringLiteral("|【総合事業混在エラー】 デモ在宅ケアセンター|出力データ作成済み|2024/07/10")});
    EXPECT_TRUE(chosen);
}

// The office list comes in the order of the office codes and sorts by the column the person
// clicks; a change of month keeps the order chosen.
TEST_P(IssueScreen, TheOfficeListSortsByTheColumnClicked)
{
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
    // The names are given so that the three orders differ: by code ウ, ア, イ, by name ascending ア,
    // イ, ウ, and descending ウ, イ, ア. A list that ignored the click could not pass for a sorted one.
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 事業所名 = 'ウ事業所' where 事業所ＣＤ = 1"));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 事業所名 = 'ア事業所' where 事業所ＣＤ = 2"));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 事業所名 = 'イ事業所' where 事業所ＣＤ = 3"));
    const auto names = [](const QTreeWidget& list) {
        QStringList result;
        for (const QString& row : rowsOf(list))
            result << row.section(QLatin1Char('|'), 1, 1);
        return result;
    };
    QStringList loaded, clicked, reloaded;
    Qt::SortOrder order = Qt::AscendingOrder;
    withScreen([&](TfrmSeikyuHako& form) {
        QTreeWidget& list = *form.lvsJigyosyo;
        loaded = names(list);
        QHeaderView& header = *list.header();
        // A point 10 pixels into the name column's heading, at half its height, which keeps clear
        // of the edge where a drag would change the width.
        const QPoint nameColumn(header.sectionViewportPosition(TfrmSeikyuHako::colJigyosyoName) + 10, header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, nameColumn);
        // A first click may sort either way, so the direction is read from the header and the
        // expected list turned round to match it.
        order = header.sortIndicatorOrder();
        clicked = names(list);
        // One month back and one forward loads the list twice and ends on the month it began with.
        form.cobTaisyoDate->PrevButton()->click();
        form.cobTaisyoDate->NextButton()->click();
        reloaded = names(list);
    });
    EXPECT_EQ(loaded, (QStringList{QStringLiteral("ウ事業所"), QStringLiteral("ア事業所"), QStringLiteral("イ事業所")}));
    QStringList byName{QStringLiteral("ア事業所"), QStringLiteral("イ事業所"), QStringLiteral("ウ事業所")};
    if (order == Qt::DescendingOrder)
        std::reverse(byName.begin(), byName.end());
    EXPECT_EQ(clicked, byName);
    EXPECT_EQ(reloaded, byName);
}

// Counts the mouse presses it is given, whatever the button.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

TEST_P(IssueScreen, OpensOnTheClaimDataListAndTheRightButtonReachesNoWindowWhileOpen)
{
    // Made before the screen and kept after it, so the same widget can be pressed both while the
    // screen is open and once it has closed.
    PressCounter other;
    other.resize(40, 40);
    int listPresses = 0;
    QString focused;  // the name, read while the screen still lives
    // Stays -1 if the action never gets to the reading, so that cannot be mistaken for no presses.
    int otherPresses = -1;
    withScreen([&](TfrmSeikyuHako& form) {
        if (const QWidget* widget = form.focusWidget())
            focused = widget->objectName();
        QTreeWidget& list = *form.lvsJigyosyo;
        ASSERT_EQ(list.topLevelItemCount(), 1);
        QObject::connect(&list, &QAbstractItemView::pressed, [&] { ++listPresses; });
        const QPoint row = list.visualItemRect(list.topLevelItem(0)).center();
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, row);
        QTest::mouseDClick(list.viewport(), Qt::RightButton, {}, row);
        QTest::mouseClick(&other, Qt::RightButton, {}, QPoint(5, 5));
        otherPresses = other.presses;
        // The left button still chooses.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
        EXPECT_TRUE(list.topLevelItem(0)->isSelected());
    });
    EXPECT_EQ(focused, QStringLiteral("bibDetails"));
    // Of the right click, the right double click and the left click on the same row, only the left
    // one gets as far as the list.
    EXPECT_EQ(listPresses, 1);
    EXPECT_EQ(otherPresses, 0);
    // Closed, the screen leaves the right button to the rest of the application.
    QTest::mouseClick(&other, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(other.presses, 1);
}

// The opener is replaced by a function that notes the folder, so no file manager is started. A
// single letter as the FD setting is completed to the root of that drive, A to A:\, while full
// paths are passed on unchanged. Where nothing can be opened there is one message instead.
TEST_P(IssueScreen, TheOutputFolderOpens)
{
    struct Case {
        const char* name;
        std::map<QString, QString> settings;
        QString opened;  // empty: refused
    };
    const Case cases[] = {
        {"ISDN", {{QStringLiteral("BAITAI"), QStringLiteral("1")}, {QStringLiteral("DENSO"), QStringLiteral("/srv/send/")}}, QStringLiteral("/srv/send/")},
        {"internet", {{QStringLiteral("BAITAI"), QStringLiteral("7")}, {QStringLiteral("DENSO_INTERNET"), QStringLiteral("/srv/net/")}}, QStringLiteral("/srv/net/")},
        {"a drive letter for FD", {{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), QStringLiteral("A")}}, QStringLiteral("A:\\")},
        {"no medium", {}, {}},
        {"the medium's folder missing", {{QStringLiteral("BAITAI"), QStringLiteral("3")}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        world->settings(c.settings);
        ASSERT_TRUE(world->leaveHandOff());
        QStringList opened;
        TfrmSeikyuHako form;
        form.SetToday(kToday);
        form.SetFolderOpener([&](const QString& folder) {
            opened << folder;
            return true;
        });
        modal.queueAction([&](ui::Form&) {
            form.btnOpenFolder->click();
            form.bibBack->click();
        });
        EXPECT_EQ(form.showModal(), 1);
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList{} : QStringList{c.opened});
        EXPECT_EQ(messages().messages().size(), c.opened.isEmpty() ? 1u : 0u) << qPrintable(shown());
    }
}

// The opener answers false for a failure. The screen tries once and then gives the folder in its
// message, so the person can look for it by other means.
TEST_P(IssueScreen, AnOutputFolderThatCannotBeOpenedIsNamed)
{
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("1")}, {QStringLiteral("DENSO"), QStringLiteral("/srv/send/")}});
    ASSERT_TRUE(world->leaveHandOff());
    int tried = 0;
    TfrmSeikyuHako form;
    form.SetToday(kToday);
    // No file manager to open it with, as on a machine without a desktop.
    form.SetFolderOpener([&](const QString&) {
        ++tried;
        return false;
    });
    modal.queueAction([&](ui::Form&) {
        form.btnOpenFolder->click();
        form.bibBack->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_EQ(tried, 1);
    ASSERT_EQ(messages().messages().size(), 1u) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("/srv/send/"))) << qPrintable(shown());
}

TEST_P(IssueScreen, OnlyTheCloseButtonClosesAndWithoutARecordTheScreenClosesAtOnce)
{
    bool refused = false;
    withScreen([&](TfrmSeikyuHako& form) {
        // Closing the window by itself must leave the modal result unset. The screen is then still
        // running, and the close button pressed by withScreen ends it with the usual result.
        form.close();
        QCoreApplication::processEvents();
        refused = form.modalResult() == ui::mrNone;
    });
    EXPECT_TRUE(refused) << "the window's close is refused";
    // The record was read and removed: a second start has none and ends at once.
    TfrmSeikyuHako again;
    // Starts as true so that the check also fails if the action was never run.
    bool listed = true;
    modal.queueAction([&](ui::Form&) { listed = again.lvsJigyosyo->topLevelItemCount() > 0; });
    EXPECT_EQ(again.showModal(), ui::mrCancel);
    EXPECT_FALSE(listed);
    EXPECT_EQ(again.Database1(), nullptr);
}

// A database the screen's own connection cannot reach: the failure is told, the screen still
// opens on its month, every command that needs the database refuses with a message of its
// own, and the screen closes through "閉じる".
TEST_P(IssueScreen, WithoutItsConnectionTheScreenOpensOnItsMonthAndRefusesTheDatabaseCommands)
{
    // The name of a database that does not exist, with creation turned off, since the engine might
    // otherwise make an empty one and the connection would succeed. The world keeps its own
    // working connection and can still leave the hand-off record.
    db::ConnectionParameters unreachable = world->database().parameters();
    unreachable.database += QStringLiteral("_missing");
    unreachable.createIfMissing = false;
    // The old host is destroyed before the new one is built, so the two never exist side by side.
    world->host.reset();
    world->host = std::make_unique<testhost::TestHost>(unreachable);
    ASSERT_TRUE(world->leaveHandOff());
    QString opening;
    QString month;
    int claimMonth = 0;
    int rows = -1;
    std::vector<std::pair<std::string, QString>> refusals;
    TfrmSeikyuHako form;
    form.SetToday(kToday);
    form.SetBaseFolder(world->folder(QStringLiteral("base")));
    modal.queueAction([&](ui::Form&) {
        // Read first, because the loop below clears the messages before each command.
        opening = shown();
        month = form.SeikyuNenText();
        claimMonth = form.GetSeikyuYM();
        rows = form.lvsJigyosyo->topLevelItemCount();
        const std::pair<const char*, QPushButton*> commands[] = {
            {"媒体出力", form.SpeedButton1}, {"ＣＳＶﾃﾞｰﾀ作成", form.bibDtsksi2}, {"媒体出力 alone", form.bibSytryk2},
            {"請求データ一覧", form.bibDetails}, {"請求書等印刷", form.SpeedButton2},
            {"請求書等印刷 by keyboard", form.bibPrint2}};
        for (const auto& [name, command] : commands) {
            messages().clear();
            // Answers are ready in case a command asks something before it refuses. The
            // single-message check at the end would then show that it had.
            messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes});
            command->click();
            refusals.emplace_back(name, shown());
        }
        // Changing the month works without the database: the text goes from July to June, while
        // the claim month checked below was read before the step.
        form.cobTaisyoDate->PrevButton()->click();
        month += QLatin1Char('|') + form.SeikyuNenText();
        form.bibBack->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_EQ(form.Database1(), nullptr);
    EXPECT_TRUE(opening.contains(QStringLiteral("データベースとの接続に失敗しました。"))) << qPrintable(opening);
    EXPECT_TRUE(opening.contains(QStringLiteral("ORA-"))) << qPrintable(opening);
    EXPECT_EQ(month, QStringLiteral("令和6年7月|令和6年6月"));
    EXPECT_EQ(claimMonth, 202407);
    EXPECT_EQ(rows, 0);
    ASSERT_EQ(refusals.size(), 6u);
    for (const auto& [name, told] : refusals) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(told.contains(QStringLiteral("データベースに接続されていないため、実行できません。"))) << qPrintable(told);
        EXPECT_TRUE(told.contains(QStringLiteral("画面を閉じて、開き直してください。"))) << qPrintable(told);
        EXPECT_FALSE(told.contains(QStringLiteral("---"))) << "one message";
    }
}

// The screen sets the masters' current insurance-benefit kind to care, the host's masters when
// it holds them, with its connection and without.
TEST_P(IssueScreen, TheMastersAreSetToCareInsurance)
{
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "connected" : "without the connection");
        db::ConnectionParameters parameters = world->database().parameters();
        if (!reachable) {
            parameters.database += QStringLiteral("_missing");
            parameters.createIfMissing = false;
        }
        world->host.reset();
        world->host = std::make_unique<testhost::TestHost>(parameters);
        TMasterLoader loader;
        loader.MasterInfo = world->master.get();
        // Starts as 2, so the 1 read while the screen is open can only have been set by the
        // screen.
        world->master->YoboKbn = QStringLiteral("2");
        world->host->context().clMasterLoader = &loader;
        ASSERT_TRUE(world->leaveHandOff());
        QString kind;
        {
            // The block ends the form's life before the loader is taken out of the context, and
            // the loader itself lasts until the end of the round.
            TfrmSeikyuHako form;
            form.SetToday(kToday);
            modal.queueAction([&](ui::Form&) {
                kind = world->master->YoboKbn;
                form.bibBack->click();
            });
            EXPECT_EQ(form.showModal(), 1);
        }
        world->host->context().clMasterLoader = nullptr;
        EXPECT_EQ(kind, QStringLiteral("1"));
    }
}

// Calls the recording function directly, without the screen. Its steps build on one another: the
// first creates the row for office 1 and July, the later ones change it, so their order matters.
TEST_P(IssueScreen, TheStateOfAnOfficeIsRecordedInOneUnit)
{
    db::Database& database = world->database();
    struct Step {
        rtl::TDateTime issue;
        int state;
        QString row;
    };
    // An issue date of 0 writes none: the new row has a dash, and a row that already has a date
    // keeps it. The value 1999.0 is treated the same way, so 2024/07/12 stays while the state goes
    // back to 3.
    const Step steps[] = {
        {0, 3, QStringLiteral("1|202407|2024/07/01|-|3")},
        {rtl::encodeDate(2024, 7, 12), 4, QStringLiteral("1|202407|2024/07/01|2024/07/12|4")},
        {0, 2, QStringLiteral("1|202407|2024/07/01|2024/07/12|2")},  // the issue date stays
        {1999.0, 3, QStringLiteral("1|202407|2024/07/01|2024/07/12|3")},  // not a real date
    };
    for (const Step& step : steps) {
        claimissue::SetSeikyuKanri(database, 1, 202407, step.issue, step.state);
        EXPECT_EQ(management(), QStringList{step.row});
    }
    // Office 2 and August have no row yet, so the call takes the path that inserts. The helper
    // makes the statements fail in turn and expects the database to hold either the whole change
    // or none of it; the function reports an engine error by returning false.
    const int failures = db::testing::expectAtomic(database, [&] {
        try {
            claimissue::SetSeikyuKanri(database, 2, 202408, kToday, 4);
            return true;
        } catch (const db::EngineError&) {
            return false;
        }
    });
    EXPECT_GE(failures, 3) << "the read, the insert and the update each failed once";
}

// The module file: its main screen through the form export and through the host's start.
TEST_P(IssueScreen, TheModuleFileShowsItsMainScreen)
{
    // Loads the built module as the host would and finds its functions by their exported names, so
    // a missing or renamed export shows up here and not in the tests that use the form class
    // directly.
    os::SharedLibrary module(QStringLiteral(CLAIMISSUE_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(formClass, nullptr);
    ASSERT_NE(run, nullptr);
    TZXShowParam param;
    formClass(0, &param.FormClass, &param.DataClass);
    ASSERT_NE(param.FormClass, nullptr);
    EXPECT_STREQ(param.FormClass->className(), "TfrmSeikyuHako");
    QString caption;
    int rows = -1;
    modal.queueAction([&](ui::Form& form) {
        caption = form.caption();
        // The form is created inside the module, so its controls are found by object name. No day
        // is set on this path and the screen uses the real one, so the number of offices cannot be
        // fixed; the starting value -1 shows whether the action ran.
        rows = form.findChild<QTreeWidget*>(QStringLiteral("lvsJigyosyo"))->topLevelItemCount();
        form.findChild<QPushButton*>(QStringLiteral("bibBack"))->click();
    });
    // This start uses the hand-off record left by SetUp, which is why the second one below finds
    // none.
    EXPECT_TRUE(run(&world->host->context()));
    EXPECT_EQ(caption, QStringLiteral("請求書発行/CSV出力"));
    EXPECT_GE(rows, 0);
    // Without a record the screen closes by itself and the start still succeeds.
    modal.queueAction([&](ui::Form&) {});
    EXPECT_TRUE(run(&world->host->context()));
}

// Runs the whole suite once for each engine the helper returns, with the engine in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Engines, IssueScreen, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
