// The installation's demonstration month issued from the menu: November 2026 claimed in
// December 2026 as the claim creation makes it, on the demonstration database of each engine,
// the claims confirmed with the offices' invoices totalled, then 請求書発行/CSV出力 started
// from the administrator's menu as the host starts it: the month chosen, the visit-care
// office's files made and put on a folder medium under the federation's names, the states
// recorded.

#include "DemonstrationClaims.h"

#include "calc/MasterCache.h"
#include "calc/tests/DemonstrationHost.h"
#include "framework/business/MasterInfo.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "modules/claims/engine/InvoiceTotals.h"
#include "modules/claims/targets/ClaimTargetQuery.h"
#include "modules/claims/targets/RKD00410.h"
#include "modules/claims/targets/RKD00470.h"
#include "platform/db/Query.h"
#include "platform/os/SystemSettings.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

const QString kOffice = QStringLiteral("1370100011");

class DemonstrationIssue : public calctest::DemonstrationHost {
protected:
    DemonstrationIssue() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth}) {}

    // The month's claims made, and confirmed as the confirmation screen confirms them: each
    // claim dated, each office's invoice totalled.
    void confirmMonth()
    {
        ASSERT_EQ(claimbuildtest::claimDemonstrationMonth(demo->database()), QString());
        TMasterInfo master;
        db::Query first(demo->database()), second(demo->database());
        ASSERT_TRUE(fGetMasterInfo(first, second, master));
        ASSERT_TRUE(db::testing::inTransaction(demo->database(), [&] {
            db::Query query(demo->database());
            query.setSql(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = :Day where 請求年月 = 202612"));
            query.parameter(QStringLiteral("Day")).setDateTime(rtl::encodeDate(2026, 12, 5));
            query.execute();
            for (int office : {1, 2})
                if (!claims::pSeikyusyoSyukei(query, master, claimbuildtest::kDemonstrationClaimMonth,
                                              claimbuildtest::kDemonstrationServiceMonth, office, false))
                    return false;
            return true;
        }));
        // The claim creation's office settings mark the offices for claiming.
        db::Query mark(demo->database());
        mark.setSql(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
        mark.execute();
    }

    QStringList rowsOf(const QTreeWidget& list) const
    {
        QStringList all;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.columnCount(); ++column)
                cells << list.topLevelItem(row)->text(column);
            all << cells.join(u'|');
        }
        return all;
    }

    // The settings' medium keys, then the menu item started on the month's claims: December
    // 2026 chosen, the visit-care office picked and its files made, each question answered
    // yes. The screen's office rows before and after, its caption.
    struct Issued {
        QString caption;
        QStringList before;
        QStringList after;
    };
    void issueFromMenu(const std::map<QString, QString>& media, int answers, Issued& issued,
                       const QStringList& picked = {kOffice})
    {
        confirmMonth();
        if (HasFatalFailure())
            return;
        QFile::remove(os::systemSettingsPath());
        {
            os::IniFile settings = os::systemSettings();
            for (const auto& [name, value] : media)
                settings.setValue(QStringLiteral("RECEIPT"), name, value);
        }
        zxcommon::TSysInfo record{};
        record[0] = QStringLiteral("Main");
        QString key, started;
        ASSERT_TRUE(zxcommon::fGetTempFileName(key));
        ASSERT_TRUE(zxcommon::fClipOut(QStringLiteral("i"), QString(), record, key, started));
        host->context().stHandOffKey = key;

        auto* run = menuModuleEntry(QStringLiteral("請求書発行/CSV出力"), QStringLiteral(CLAIMISSUE_MODULE));
        ASSERT_NE(run, nullptr);
        modal.queueAction([&](ui::Form& form) {
            issued.caption = form.caption();
            // The screen opens on the claim month of the day: stepped to December 2026.
            auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cobTaisyoDate"));
            ASSERT_NE(month, nullptr);
            const int today = rtl::toMonthKey(rtl::today());
            const int steps = (today / 100 - 2026) * 12 + today % 100 - 12;
            for (int step = 0; step < std::abs(steps); ++step)
                (steps > 0 ? month->PrevButton() : month->NextButton())->click();
            auto* offices = form.findChild<QTreeWidget*>(QStringLiteral("lvsJigyosyo"));
            ASSERT_NE(offices, nullptr);
            issued.before = rowsOf(*offices);
            for (int row = 0; row < offices->topLevelItemCount(); ++row) {
                QTreeWidgetItem* item = offices->topLevelItem(row);
                if (picked.contains(item->text(0)))
                    QTest::mouseClick(offices->viewport(), Qt::LeftButton, {}, offices->visualItemRect(item).center());
            }
            for (int answer = 0; answer < answers; ++answer)
                host->messages().queueAnswer(ui::MessageAnswer::Yes);
            form.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
            issued.after = rowsOf(*offices);
            form.findChild<QPushButton*>(QStringLiteral("bibBack"))->click();
        });
        EXPECT_TRUE(run(&host->context()));
        EXPECT_EQ(issued.caption, QStringLiteral("請求書発行/CSV出力"));
        EXPECT_TRUE(issued.before.contains(kOffice + QStringLiteral("|デモ在宅ケアセンター||"))) << qPrintable(issued.before.join(u'\n'));
        EXPECT_TRUE(issued.after.contains(kOffice + QStringLiteral("|デモ在宅ケアセンター|出力データ作成済み|")
                                          + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))))
            << qPrintable(issued.after.join(u'\n'));
        if (picked.size() == 1)
            EXPECT_TRUE(host->messages().lastMessage().text.contains(QStringLiteral("媒体出力処理は正常に終了しました。")))
                << qPrintable(shown());
    }

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DemonstrationIssue, TheMenuItemPutsTheMonthsClaimFileOnTheMedium)
{
    QTemporaryDir root;
    const QString medium = root.filePath(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    Issued issued;
    // Asked to make the files, then to insert the medium.
    issueFromMenu({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}}, 2, issued);
    if (HasFatalFailure())
        return;
    // November's statements and the benefit-management slips of the care planning, each
    // under its medium name.
    const QStringList files = QDir(medium).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files, (QStringList{QStringLiteral("K0202611.CSV"), QStringLiteral("S0202611.CSV")})) << qPrintable(shown());
    const auto linesOf = [&](const QString& name) {
        QFile file(QDir(medium).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().split('\n');
    };
    const auto has = [](const QList<QByteArray>& lines, const char* start) {
        return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) { return line.startsWith(start); });
    };
    // The office's claim of December: 0000004's (0000045678) statement of November with its
    // 13 visits of 身体介護２ and 8 days of day service, and the care-plan fee of both planned
    // recipients (0000005 is 0000056789).
    const QList<QByteArray> claimLines = linesOf(files.front());
    ASSERT_GE(claimLines.size(), 4);
    EXPECT_TRUE(claimLines.front().startsWith("1,1,0,10,\"711\",\"00\",\"000000\",\"1370100011\",\"00\",4,\"202612\","))
        << claimLines.front().toStdString();
    // The invoice lines in the order of their kind, the services' before the care plan's, on
    // every engine.
    EXPECT_TRUE(claimLines.at(1).startsWith("2,2,\"7111\",\"202611\",\"1370100011\",\"1\",\"00\",\"01\",1,11567,128595,115734,"))
        << claimLines.join('\n').toStdString();
    EXPECT_TRUE(claimLines.at(2).startsWith("2,3,\"7111\",\"202611\",\"1370100011\",\"1\",\"00\",\"02\",2,2497,28465,28465,"))
        << claimLines.join('\n').toStdString();
    for (const char* start : {                              "\"7131\",\"02\",\"202611\",\"1370100011\",\"00139998\",\"0000045678\",\"11\",\"1211\",387,13,",
                              "\"7131\",\"02\",\"202611\",\"1370100011\",\"00139998\",\"0000045678\",\"15\",\"1521\",777,8,"})
        EXPECT_TRUE(std::any_of(claimLines.begin(), claimLines.end(),
                                [&](const QByteArray& line) { return line.contains(start); }))
            << start << "\n" << claimLines.join('\n').toStdString();
    EXPECT_EQ(std::count_if(claimLines.begin(), claimLines.end(),
                            [](const QByteArray& line) { return line.contains("\"8124\""); }), 2);
    EXPECT_TRUE(claimLines.at(claimLines.size() - 2).startsWith("3,")) << "the end record closes the file";
    // The slips of both planned recipients, the total line of each.
    const QList<QByteArray> slipLines = linesOf(files.back());
    EXPECT_TRUE(has(slipLines, "1,1,0,5,\"821\"")) << slipLines.join('\n').toStdString();
    const struct {
        const char* insured;
        long lines;  // a line a service kind and the total line
    } slips[] = {{"\"0000045678\"", 3}, {"\"0000056789\"", 2}};
    for (const auto& recipient : slips)
        EXPECT_EQ(std::count_if(slipLines.begin(), slipLines.end(),
                                [&](const QByteArray& line) { return line.contains("\"8222\"") && line.contains(recipient.insured); }),
                  recipient.lines)
            << recipient.insured << "\n" << slipLines.join('\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 請求年月, 請求状況 from RECEIPT.請求管理 order by 1, 2")),
              QStringList{QStringLiteral("1|202612|4")});
}

// Both offices issued onto one folder medium: the facility's claim file of November, named
// as the visit-care office's is, never replaces it; the facility is told and not recorded
// as output.
TEST_P(DemonstrationIssue, TwoOfficesOnOneFolderMediumNeverReplaceEachOthersFiles)
{
    QTemporaryDir root;
    const QString medium = root.filePath(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    Issued issued;
    // Every question answered yes: a question to replace a file would be answered yes too.
    issueFromMenu({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}}, 8, issued,
                  {kOffice, QStringLiteral("1370100029")});
    if (HasFatalFailure())
        return;
    QFile claims(QDir(medium).filePath(QStringLiteral("K0202611.CSV")));
    ASSERT_TRUE(claims.open(QIODevice::ReadOnly)) << qPrintable(shown());
    EXPECT_TRUE(claims.readLine().startsWith("1,1,0,10,\"711\",\"00\",\"000000\",\"1370100011\","))
        << "the visit-care office's file is kept";
    EXPECT_TRUE(shown().contains(QStringLiteral("他の事業所（事業所番号 1370100011）のK0202611.CSVファイルがあります。")))
        << qPrintable(shown());
    EXPECT_FALSE(shown().contains(QStringLiteral("置き換えますか"))) << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 請求年月, 請求状況 from RECEIPT.請求管理 where 請求状況 = '4' order by 1, 2")),
              QStringList{QStringLiteral("1|202612|4")});
}

// To the transmission folder: the office's archive of the month, which lhasa lists with the
// claim and slip files in it.
TEST_P(DemonstrationIssue, TheMenuItemPacksTheMonthIntoTheArchiveLhasaLists)
{
    QTemporaryDir root;
    const QString send = root.filePath(QStringLiteral("send"));
    ASSERT_TRUE(QDir().mkpath(send));
    Issued issued;
    issueFromMenu({{QStringLiteral("BAITAI"), QStringLiteral("1")}, {QStringLiteral("DENSO"), send}}, 1, issued);
    if (HasFatalFailure())
        return;
    const QString folder = QDir(send).filePath(QStringLiteral("J13701000110"));
    ASSERT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("20261100.lzh")}) << qPrintable(shown());
    QProcess list;
    list.start(QStringLiteral("lhasa"), {QStringLiteral("l"), QDir(folder).filePath(QStringLiteral("20261100.lzh"))});
    ASSERT_TRUE(list.waitForFinished(60000));
    EXPECT_EQ(list.exitCode(), 0);
    const QString listed = QString::fromLocal8Bit(list.readAll());
    for (const char* name : {"K0202611.CSV", "S0202611.CSV"})
        EXPECT_TRUE(listed.contains(QLatin1String(name), Qt::CaseInsensitive)) << name << "\n" << qPrintable(listed);
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, 請求年月, 請求状況 from RECEIPT.請求管理 order by 1, 2")),
              QStringList{QStringLiteral("1|202612|4")});
}

// The month's benefit-management slips, which the care planning of the visit-care office
// makes and no service resource claims, are offered in that office's claim target list,
// listed and confirmed there; the facility office, which plans no care, is offered none.
TEST_P(DemonstrationIssue, TheMonthsSlipsAreChosenAndConfirmedInTheTargetList)
{
    ASSERT_EQ(claimbuildtest::claimDemonstrationMonth(demo->database()), QString());
    db::Query query(demo->database()), second(demo->database());
    const std::vector<int> forms = claimtargets::readClaimForms(query, claimbuildtest::kDemonstrationClaimMonth, 1);
    EXPECT_NE(std::find(forms.begin(), forms.end(), 12), forms.end());
    EXPECT_NE(std::find(forms.begin(), forms.end(), 6), forms.end());
    const std::vector<int> facility = claimtargets::readClaimForms(query, claimbuildtest::kDemonstrationClaimMonth, 2);
    EXPECT_EQ(std::find(facility.begin(), facility.end(), 12), facility.end());
    EXPECT_FALSE(facility.empty());

    TMasterInfo master;
    ASSERT_TRUE(fGetMasterInfo(query, second, master));
    const QString slips = QStringLiteral("select ＩＤ番号, case when 確定日付 is null then '-' else 'confirmed' end"
                                         " from RECEIPT.利用者請求情報 where 請求年月 = 202612 and 様式ＣＤ = 12 order by 1");
    ASSERT_EQ(rows(slips), (QStringList{QStringLiteral("0000004********|-"), QStringLiteral("0000005********|-")}));
    Tfrm_RKD00410 form;
    form.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), claimbuildtest::kDemonstrationClaimMonth,
                  rtl::encodeDate(2026, 12, 1), 12, master);
    form.SetDatabase(&demo->database());
    QStringList listed;
    int chosen = -1;
    modal.queueAction([&](ui::Form&) {
        chosen = form.YosikiCD();
        for (const claimtargets::TClaimTargetRow& row : form.Rows())
            listed << row.RiyosyaID;
        form.bibAllSelect->click();
        modal.queueAction([&](ui::Form& dialog) {
            auto& confirmation = static_cast<Tfrm_RKD00470&>(dialog);
            confirmation.RadioGroup1->SetItemIndex(1);
            confirmation.bibToroku->click();
        });
        form.Label17->Click();
        form.bibEnd->click();
    });
    form.showModal();
    EXPECT_EQ(chosen, 12) << qPrintable(shown());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("0000004********"), QStringLiteral("0000005********")}));
    EXPECT_EQ(rows(slips), (QStringList{QStringLiteral("0000004********|confirmed"), QStringLiteral("0000005********|confirmed")}))
        << qPrintable(shown());
}

// Each office's list of the month in each claim form it holds shows every column title and
// every cell whole: the recipients' insured numbers, names and dates as the user reads them,
// at the platform's font and at the larger one a desktop may give.
TEST_P(DemonstrationIssue, TheTargetListShowsEveryTitleAndCellWholeInEachForm)
{
    ASSERT_EQ(claimbuildtest::claimDemonstrationMonth(demo->database()), QString());
    db::Query query(demo->database()), second(demo->database());
    TMasterInfo master;
    ASSERT_TRUE(fGetMasterInfo(query, second, master));
    const QFont platformFont = QApplication::font();
    const struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{platformFont};
    for (const int office : {1, 2}) {
        for (const double scale : {1.0, 1.5}) {
            SCOPED_TRACE(QStringLiteral("office %1 at %2 times the font").arg(office).arg(scale).toStdString());
            QFont font = platformFont;
            font.setPointSizeF(platformFont.pointSizeF() * scale);
            QApplication::setFont(font);
            const std::vector<int> forms = claimtargets::readClaimForms(query, claimbuildtest::kDemonstrationClaimMonth, office);
            ASSERT_FALSE(forms.empty());
            Tfrm_RKD00410 form;
            form.SetParam(office, QStringLiteral("%1 デモ事業所").arg(office), claimbuildtest::kDemonstrationClaimMonth,
                          rtl::encodeDate(2026, 12, 1), forms.front(), master);
            form.SetDatabase(&demo->database());
            QStringList looked;
            modal.queueAction([&](ui::Form&) {
                for (int index = 0; index < form.cboYosiki->count(); ++index) {
                    form.cboYosiki->setCurrentIndex(index);
                    if (form.Itiran->topLevelItemCount() == 0)
                        continue;
                    looked << QString::number(form.YosikiCD());
                    const QStringList faults = layoutcheck::LayoutChecker().cellFaults(form);
                    EXPECT_TRUE(faults.isEmpty()) << "form " << form.YosikiCD() << ":\n" << qPrintable(faults.join(u'\n'));
                }
                form.bibEnd->click();
            });
            form.showModal();
            // Every form of the office was listed with its statements.
            EXPECT_EQ(looked.size(), int(forms.size())) << qPrintable(looked.join(u' '));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationIssue, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
