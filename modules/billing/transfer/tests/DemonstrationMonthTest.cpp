// The account transfer of the demonstration month on the demonstration database of each
// engine, with nothing added to it: December 2026's invoices made as the billing desk makes
// them, then the transfer group's run takes in the contracted recipient's invoice and writes
// the media file.

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/tests/ExpectedRecord.h"

#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"

#include "calc/tests/TestSupport.h"
#include "framework/host/tests/TestHost.h"

#include "platform/os/IniFile.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace accounttransfer;
using transfertest::ExpectedRecord;
using transfertest::x;

// Serves as the invoices' month and as the run's processing month. The transfer date in the media
// file is set separately and falls in January 2027.
constexpr int kMonth = 202612;

// Gives each test its own demonstration database, a host opened on it and an empty folder for the
// media file.
class DemonstrationTransfer : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        // An engine that is not available skips the test, while one whose database could not be
        // made fails it. The order matters: the creation error is looked at only once the engine
        // is known to be there.
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demo->unavailableReason());
        ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
        // The host works on the connection parameters of the demonstration database, so that must
        // exist first.
        host = std::make_unique<testhost::TestHost>(demo->database().parameters());
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        // The host goes before the database it is connected to. After a skipped SetUp the host is
        // still empty and the reset does nothing.
        host.reset();
        demo.reset();
    }

    // The month's invoices of billing group 1, due on the 28th.
    void invoiceTheMonth()
    {
        // Loads the recipients to be invoiced in the group's month, then creates an invoice for
        // each. It uses assertions that end the function, so it has to return void.
        TZUSeikyusyoView view;
        view.CSeikyuGroupNO->SetNumber(1);
        view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        view.CSeikyuTaisyoTuki->SetIsNull(false);
        auto targets = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZUSeikyusyo>());
        ASSERT_TRUE(view.LoadSeikyuTaisyosya(*targets, QStringLiteral("2"), QStringLiteral("1")));
        // With an empty list the loop below would do nothing and the helper would pass without
        // having made an invoice.
        ASSERT_GT(targets->Count(), 0);
        TZXDate due;
        due.SetDate(rtl::encodeDate(2026, 12, 28));
        // A date never set, handed over where CreateSeikyusyo takes a date that this month does
        // not have.
        const TZXDate none;
        for (int index = 0; index < targets->Count(); ++index)
            ASSERT_TRUE(zx::zx_cast<TZUSeikyusyo>(targets->Items(index))
                            ->CreateSeikyusyo(due, none, QStringLiteral("0"), QStringLiteral("1"), none));
    }

    // The run of the month of transfer group 1's creditor account 1, loaded.
    static std::unique_ptr<TZUKofuri> run()
    {
        // Each call reads the run afresh. The test calls it once to take the invoices in and again
        // to write the file, so the second object holds what the first one stored.
        auto loaded = std::make_unique<TZUKofuri>();
        loaded->KofuriSyoriNentuki->SetAsYYYYMM(kMonth);
        loaded->KofuriSyoriNentuki->SetIsNull(false);
        loaded->KofuriGroupNO->SetNumber(1);
        loaded->TorihikiKozaCD->SetNumber(1);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }

    // Members are destroyed in reverse order, so with demo declared before host the host goes
    // first even without TearDown. QTemporaryDir deletes its folder and the written file at the
    // end.
    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    std::unique_ptr<testhost::TestHost> host;
    QTemporaryDir folder;
};

TEST_P(DemonstrationTransfer, TheMonthIsTakenInAndWrittenToTheMediaFile)
{
    invoiceTheMonth();
    // The amount is read from the invoice rather than written into the test, so the expected
    // records follow whatever the billing calculated.
    const QString amount = host->scalar(QStringLiteral("select 請求額 from RYOKIN.K請求管理 where 請求処理対象年月 = %1 "
                                                       "and ＩＤ番号 = '0000004********' and 請求ＮＯ = 1")
                                            .arg(kMonth));
    ASSERT_GT(amount.toInt(), 0);

    // Taking in: only 0000004 has a contract, so his invoice alone becomes a line.
    std::unique_ptr<TZUKofuri> takingIn = run();
    takingIn->T_SinkiCode->SetNumber(1);
    ASSERT_TRUE(takingIn->CollectSeikyuData(false, false, false, true, false));
    ASSERT_EQ(takingIn->NewList->Count(), 1);
    // Stores the new line and also marks the invoice as taken in, which the next query reads from
    // the invoice's own row.
    ASSERT_TRUE(takingIn->SaveTorikomi());
    EXPECT_EQ(host->scalar(QStringLiteral("select 口振処理状態 from RYOKIN.K請求管理 where 請求処理対象年月 = %1 "
                                          "and ＩＤ番号 = '0000004********'")
                               .arg(kMonth)),
              QStringLiteral("1"));

    // The settings file lies in the temporary folder too, so nothing comes from settings elsewhere
    // on the machine.
    os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
    MediaOutputSettings settings;
    settings.Folder = folder.path();
    settings.FileName = QStringLiteral("KOFURI.TXT");
    settings.FurikaeDate.SetDate(rtl::encodeDate(2027, 1, 27));
    settings.OutputUnit = QStringLiteral("3");
    settings.MeisaiOrder = 1;
    // Loaded again so that the file is written from the stored line and not from what takingIn
    // still has in memory.
    std::unique_ptr<TZUKofuri> output = run();
    ASSERT_TRUE(TransferMediaOutput(ini).Output(*output, false, settings))
        << (host->messages().messages().empty() ? std::string() : host->messages().lastMessage().text.toStdString());

    // The creditor account is at bank 9900: the Japan Post Bank form of the bank layout.
    const QByteArray header = ExpectedRecord()
                                  .at(1, "1300")
                                  .at(5, "1370100011")
                                  .at(15, x("ﾃﾞﾓｻﾞｲﾀｸｹｱｾﾝﾀｰ", 40))
                                  .at(55, "0127")
                                  .at(59, "9900")
                                  .blanks(63, 15)
                                  .at(78, "001")
                                  .blanks(81, 16)
                                  .at(97, "1234567")
                                  .blanks(104, 17)
                                  .bytes();
    // Positions count from 1 and must join up: "29900" fills bytes 1 to 5, 15 blanks fill 6 to 20,
    // and "001" starts at 21. The amount takes ten digits from 81 and the id twenty from 92, both
    // filled with zeros on the left. The last 8 blanks end at byte 120.
    const QByteArray data = ExpectedRecord()
                                .at(1, "29900")
                                .blanks(6, 15)
                                .at(21, "001")
                                .blanks(24, 19)
                                .at(43, "1")
                                .at(44, "7654321")
                                .at(51, x("ｲﾄｳ ﾏｻｵ", 30))
                                .at(81, amount.rightJustified(10, u'0'))
                                .at(91, "1")
                                .at(92, QStringLiteral("0000004").rightJustified(20, u'0'))
                                .at(112, "0")
                                .blanks(113, 8)
                                .bytes();
    // With a single line the total equals that line's amount, here in twelve digits from byte 8
    // instead of ten. The 36 zeros then fill bytes 20 to 55.
    const QByteArray trailer = ExpectedRecord()
                                   .at(1, "8000001")
                                   .at(8, amount.rightJustified(12, u'0'))
                                   .at(20, QString(36, u'0'))
                                   .blanks(56, 65)
                                   .bytes();
    const QByteArray end = ExpectedRecord().at(1, "9").blanks(2, 119).bytes();
    QFile written(QDir(folder.path()).filePath(QStringLiteral("KOFURI.TXT")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each record ends with CR LF, the last one too, so the whole file is 4 times 122, or 488
    // bytes.
    EXPECT_EQ(written.readAll(), header + "\r\n" + data + "\r\n" + trailer + "\r\n" + end + "\r\n");
    // Writing the file also moves the stored run to progress 3.
    EXPECT_EQ(host->scalar(QStringLiteral("select 口振進捗状況 from RYOKIN.F口座振替 where 口座振替処理年月 = %1").arg(kMonth)),
              QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationTransfer, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
