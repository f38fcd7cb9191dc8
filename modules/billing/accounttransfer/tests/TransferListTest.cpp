// The transfer lists of a run as the workflow screen previews them, written to PDF and
// read back with pdftotext: the billing groups on their own pages, the recipients'
// names, the result marks and the totals by bank and branch.

#include "modules/billing/accounttransfer/KofuriForms.h"
#include "modules/billing/accounttransfer/ZUPrintFurikaeItiran.h"
#include "modules/billing/accounttransfer/tests/TestRuntime.h"

#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "platform/report/Output.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace transfertest;
using accounttransfer::TransferList;

// A second billing group "別館" whose one line (山田 太郎, 2,000 yen) follows the three
// lines of "本館" (鈴木 花子 3,500; 山田 太郎 10,000 and 1,500) in the run; creditor
// account 2 is a post-office account of format "2" debiting 佐藤 次郎.
class TransferListTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 帳票パターンＣＤ, "
                                "入金処理, ゼロ円請求書作成, 請求書発行帳票, 領収発行単位, 領収書発行条件, 支払方法, 表示順) "
                                "values (2, '別館', 201904, '1', '2', '1', '1', '1', '2', '1', 2)"));
        addLine(kCreditor, QStringLiteral("1"), 3, 1500);
        addLine(kCreditor, QStringLiteral("1"), 4, 2000);
        host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 請求管理グループＮＯ = 2 where SEQNO = 4"));

        addCreditor(kYubin, QStringLiteral("2"));
        setCreditor(kYubin, QStringLiteral("口座区分"), QStringLiteral("2"));
        host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 通帳記号_口振, 郵貯口座番号_口振, 口座名義人, "
                                "使用区分, 口振使用区分, 順位) values ('%1', 2, '2', '12340', '5678901', 'ｻﾄｳ ｼﾞﾛｳ', '2', '2', 1)")
                     .arg(storedId(QStringLiteral("3"))));
        addRun(kYubin, QStringLiteral("2"));
        host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                                "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO, 明細区分, 引落金額, 新規コード, 振替結果コード, 順位, "
                                "口座区分, 通帳記号_口振, 郵貯口座番号_口振, 口座名義人) values (%1, 7, 1, %2, %1, 1, '%3', 2, 1, '1', 800, 0, "
                                "'0', 1, '2', '12340', '5678901', 'ｻﾄｳ ｼﾞﾛｳ')")
                     .arg(billingtest::kMonth)
                     .arg(kYubin)
                     .arg(storedId(QStringLiteral("3"))));

        runtime = std::make_unique<ScopedRuntime>(host.context());
        runner = std::make_unique<TZXReportRunner>(dialogs);
        runner->Install(runtime->runtime().Printer());
    }

    void TearDown() override
    {
        runner.reset();
        runtime.reset();
        TransferRunWorld::TearDown();
    }

    // Previews the list of the creditor's run as the workflow screen does and gives the
    // texts of its pages; none when nothing was previewed.
    QStringList pages(TransferList list, int creditor = kCreditor)
    {
        auto loaded = run(creditor);
        accounttransfer::PreviewTransferList(runtime->runtime().Printer(), *loaded, list);
        const TfrmZXRepBase* form = runner->LastForm();
        if (form == nullptr || form->FNoData || form->Document().pages.empty())
            return {};
        const QString path =
            QDir(folder.path()).filePath(QStringLiteral("%1-%2.pdf").arg(form->objectName()).arg(++printed));
        if (!report::writePdf(form->Document(), path))
            return {};
        // TRANSFER_SHOTS names a folder that keeps the printed lists to look at.
        if (const QString keep = qEnvironmentVariable("TRANSFER_SHOTS"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(QFileInfo(path).fileName()));
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        process.waitForFinished(30000);
        QStringList texts = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!texts.isEmpty() && texts.back().trimmed().isEmpty())
            texts.removeLast();
        return texts;
    }

    // The lines of the page text that hold the words.
    static int count(const QString& page, const QString& words)
    {
        int found = 0;
        for (const QString& line : page.split(QLatin1Char('\n')))
            found += line.simplified().contains(words) ? 1 : 0;
        return found;
    }

    static constexpr int kYubin = 2;

    std::unique_ptr<ScopedRuntime> runtime;
    TZXQtReportDialogs dialogs;
    std::unique_ptr<TZXReportRunner> runner;
    int printed = 0;
};

TEST_P(TransferListTest, EachBillingGroupStartsItsOwnPageAndNamesTheRecipientOncePerGroup)
{
    const QStringList texts = pages(TransferList::Data);
    ASSERT_EQ(texts.size(), 2);
    const QString& first = texts[0];
    const QString& second = texts[1];
    EXPECT_EQ(count(first, QStringLiteral("口座振替データ一覧 [全銀協フォーマット]")), 1);
    EXPECT_EQ(count(first, QStringLiteral("請求グループ 本館")), 1) << first.toStdString();
    EXPECT_EQ(count(second, QStringLiteral("請求グループ 別館")), 1) << second.toStdString();
    // 山田 太郎's two lines of 本館 carry the name once; the line of 別館 on its own page again.
    EXPECT_EQ(count(first, QStringLiteral("山田 太郎")), 1);
    EXPECT_EQ(count(first, QStringLiteral("鈴木 花子")), 1);
    EXPECT_EQ(count(second, QStringLiteral("山田 太郎")), 1);
    EXPECT_EQ(count(second, QStringLiteral("鈴木 花子")), 0);
    // The rows: the amounts with separators, the customer number filled to 20 digits.
    EXPECT_EQ(count(first, QStringLiteral("1234567 ﾔﾏﾀﾞ ﾀﾛｳ 10,000 00000000000000000987")), 1) << first.toStdString();
    EXPECT_EQ(count(first, QStringLiteral("1,500")), 1);
    // Each group's subtotal, the run's total after the last.
    EXPECT_EQ(count(first, QStringLiteral("小 計 本館 3 件 15,000")), 1) << first.toStdString();
    EXPECT_EQ(count(second, QStringLiteral("小 計 別館 1 件 2,000")), 1) << second.toStdString();
    EXPECT_EQ(count(second, QStringLiteral("合 計 4 件 17,000")), 1);
    EXPECT_EQ(count(first, QStringLiteral("合 計")), 0);
    // The row counter starts again on the new group's page.
    EXPECT_EQ(count(second, QStringLiteral("1 山田 太郎")), 1);
    // The data list leaves the result column empty.
    EXPECT_EQ(count(first, QStringLiteral("○")), 0);
}

TEST_P(TransferListTest, TheResultListMarksEachLineAndTotalsTheTransferredAndTheFailed)
{
    setRun(kCreditor, QStringLiteral("振替結果状態"), QStringLiteral("'2'"));
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 振替結果コード = '1' where SEQNO = 2"));
    const QStringList texts = pages(TransferList::Result);
    ASSERT_EQ(texts.size(), 2);
    const QString& first = texts[0];
    EXPECT_EQ(count(first, QStringLiteral("口座振替結果一覧 [全銀協フォーマット]")), 1);
    EXPECT_EQ(count(first, QStringLiteral("ｽｽﾞｷ ﾊﾅｺ 3,500")), 1);
    EXPECT_EQ(count(first, QStringLiteral("×")), 1) << first.toStdString();
    EXPECT_EQ(count(first, QStringLiteral("○")), 2);
    EXPECT_EQ(count(first, QStringLiteral("小計 本館 3 件 15,000")), 1) << first.toStdString();
    EXPECT_EQ(count(first, QStringLiteral("振替正常分 2 件 11,500")), 1);
    EXPECT_EQ(count(first, QStringLiteral("振替不能分 1 件 3,500")), 1);
    EXPECT_EQ(count(texts[1], QStringLiteral("総合計 4 件 17,000")), 1) << texts[1].toStdString();
    EXPECT_EQ(count(texts[1], QStringLiteral("振替正常分 3 件 13,500")), 1);
    EXPECT_EQ(count(texts[1], QStringLiteral("振替不能分 1 件 3,500")), 1);
}

TEST_P(TransferListTest, AResultListBeforeTheResultsHasNoMarksAndThePlainTotals)
{
    const QStringList texts = pages(TransferList::Result);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(count(texts[0], QStringLiteral("口座振替結果一覧")), 1);
    EXPECT_EQ(count(texts[0], QStringLiteral("○")), 0);
    EXPECT_EQ(count(texts[0], QStringLiteral("振替正常分")), 0);
    EXPECT_EQ(count(texts[0], QStringLiteral("小 計 本館 3 件 15,000")), 1);
    EXPECT_EQ(count(texts[1], QStringLiteral("合 計 4 件 17,000")), 1);
}

TEST_P(TransferListTest, PostOfficeFormatsPrintTheirOwnListWithTheTransferSymbols)
{
    setRun(kYubin, QStringLiteral("振替結果状態"), QStringLiteral("'2'"));
    const QStringList texts = pages(TransferList::Result, kYubin);
    ASSERT_EQ(texts.size(), 1);
    const QString& page = texts[0];
    EXPECT_EQ(count(page, QStringLiteral("口座振替結果一覧 [郵便局標準フォーマット２ ]")), 1) << page.toStdString();
    EXPECT_EQ(count(page, QStringLiteral("事業主番号: 4455")), 1);
    EXPECT_EQ(count(page, QStringLiteral("佐藤 次郎 12340 5678901 ｻﾄｳ ｼﾞﾛｳ 800 ○")), 1) << page.toStdString();
    EXPECT_EQ(count(page, QStringLiteral("総合計 1 件 800")), 1);
}

TEST_P(TransferListTest, TheTotalsByBankLeaveOutPostOfficeLines)
{
    // A line of another branch of the same bank gets a row of its own.
    host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('0005', '002', 'ｷﾀ', '北')"));
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 支店コード = '002' where SEQNO = 1"));
    const QStringList texts = pages(TransferList::BankTotals);
    ASSERT_EQ(texts.size(), 1);
    const QString& page = texts[0];
    EXPECT_EQ(count(page, QStringLiteral("引落先別合計一覧 [全銀協フォーマット]")), 1);
    EXPECT_EQ(count(page, QStringLiteral("1 0005 三菱 001 本店 7,000 3 2")), 1) << page.toStdString();
    EXPECT_EQ(count(page, QStringLiteral("2 0005 三菱 002 北 10,000 1 1")), 1) << page.toStdString();
    EXPECT_EQ(count(page, QStringLiteral("合 計 17,000 4 3")), 1);

    // The post-office run has no bank line: nothing to print.
    EXPECT_TRUE(pages(TransferList::BankTotals, kYubin).isEmpty());
    TZUPrintFurikaeItiranView view;
    view.CKofuriSyoriNentuki->SetAsYYYYMM(billingtest::kMonth);
    view.CKofuriGroupNO->SetNumber(kTransferGroup);
    view.CTorihikiKozaCD->SetNumber(kYubin);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.MeisaiList->Count(), 0);
}

TEST_P(TransferListTest, ARunWithoutLinesPrintsNothing)
{
    host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
    EXPECT_TRUE(pages(TransferList::Data).isEmpty());
    EXPECT_TRUE(pages(TransferList::BankTotals).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, TransferListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
