// The service provision list previewed from the adjustment screen into a PDF file, read back
// with pdftotext on both engines: the header's filters, one row per visit with its plan and
// actual sides, a date and recipient printed once for two visits of a day and again after a
// page break, a note line as the service, and the monthly charge lines left out.

#include "modules/homehelp/homehelpadjust/TeikyoList2.h"
#include "modules/homehelp/homehelpadjust/ZXMainA.h"
#include "modules/homehelp/homehelpadjust/tests/AdjustFixture.h"

#include "plans/homehelp/HomeHelpMonth.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/tests/TestHost.h"

#include "platform/report/tests/Poppler.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/ScratchFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using namespace homehelptest;

class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return true; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

class ProvisionList : public adjusttest::AdjustOnHost {
protected:
    void SetUp() override
    {
        AdjustOnHost::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        runner.Install(printer);
        const auto run = printer.OnRun;
        printer.OnRun = [this, run](TZXPrinter& ACaller, int AKind, const QMetaObject* AFormClass, TZXData* ATarget) {
            runs << QString::fromLatin1(AFormClass->className());
            runner.Settings.OutputFileName = pdf();
            run(ACaller, AKind == TZXPrinter::rkPreview ? TZXPrinter::rkPrint : AKind, AFormClass, ATarget);
        };
    }

    QString pdf() const { return folder.filePath(QStringLiteral("list.pdf")); }

    // The screen on June 2024; the work runs on it before the preview button is pressed.
    void preview(const std::function<void(TfrmZXMainA&, TZPGekkanViewT&)>& AWork = {})
    {
        TZPGekkanViewT view;
        view.SetCalcUnit(unit.get());
        setKey(view, QString(), day(2024, 6, 1));
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        TfrmZXMainA form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        form.SetPrinter(&printer);
        form.show();
        if (AWork)
            AWork(form, view);
        form.btnPreview->click();
    }

    static QString dayText(int ADay)
    {
        TZXDate date;
        date.SetDate(day(2024, 6, ADay));
        return date.WarekiShortString();
    }

    TZXPrinter printer;
    NoDialogs dialogs;
    TZXReportRunner runner{dialogs};
    QTemporaryDir folder;
    QStringList runs;
};

TEST_P(ProvisionList, TheMonthsVisitsWithBothSidesAndTheFilters)
{
    storeMonth();
    preview([](TfrmZXMainA&, TZPGekkanViewT& AView) {
        // A monthly charge line of the list is no visit.
        auto* charge = zx::zx_cast<TZPGekkanTime>(AView.GekkanList()->ZXAdd());
        charge->ZXOpenKey()->Assign(AView.ZXOpenKey());
        charge->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
        charge->ServiceStatus()->SetText(QStringLiteral("3"));
        charge->CancelRiyu()->SetText(QStringLiteral("月額請求行"));
        charge->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 8));
        // The first calculated line of the 7th is a note.
        for (int index = 0; index < AView.GekkanList()->Count(); ++index) {
            TZPGekkanTime* visit = AView.Entry(index);
            if (int(visit->ZXTimePattern()->BaseDate()->Date()) != int(day(2024, 6, 7)))
                continue;
            visit->KaigoHokenSanteiList()->Clear();
            TCarecalcHokenSantei* note = visit->KaigoHokenSanteiList()->AddItem();
            note->ServiceCode = QStringLiteral("119998");
            note->ServiceName = QStringLiteral("鍵の受け渡し");
        }
    });
    ASSERT_EQ(runs, QStringList{QStringLiteral("TfrmTeikyoList2")});
    const QString text = report::testing::pdfText(pdf(), 1, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("サービス提供一覧"))) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("(指定なし)")), 4);
    // Plan times of the 3rd, 4th, 5th and 7th, actual times of the 4th and the unplanned 6th.
    EXPECT_EQ(text.count(QStringLiteral("(60分)")), 6) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("10:30-11:30")), 1);
    for (const char* mark : {"△", "×", "外"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(mark))) << mark;
    EXPECT_TRUE(text.contains(QStringLiteral("鍵の受け渡し")));
    EXPECT_FALSE(text.contains(QStringLiteral("119998")));
    EXPECT_FALSE(text.contains(QStringLiteral("11･9998")));
    EXPECT_FALSE(text.contains(QStringLiteral("月額請求行")));
    EXPECT_TRUE(text.contains(QStringLiteral("ｷｬﾝｾﾙ理由")));
    for (int d : {3, 4, 5, 6, 7})
        EXPECT_EQ(text.count(dayText(d)), 1) << d;
    // Kept to be looked at.
    QFile::remove(tessivane::testing::scratchPath(QStringLiteral("shots/hh75/provision-list.pdf")));
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/hh75")));
    QFile::copy(pdf(), tessivane::testing::scratchPath(QStringLiteral("shots/hh75/provision-list.pdf")));
}

TEST_P(ProvisionList, ADateAndRecipientArePrintedOncePerPage)
{
    // Eleven visits of recipient 1 on the 3rd, one an hour: ten on the first page.
    TZPGekkanViewR month;
    month.SetCalcUnit(unit.get());
    setKey(month, QStringLiteral("0000001"), day(2024, 6, 1));
    for (int hour = 7; hour < 18; ++hour) {
        auto* entry = zx::zx_cast<TZPGekkanTime>(month.GekkanList()->ZXAdd());
        setKey(*entry, QStringLiteral("0000001"), day(2024, 6, 1));
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 3));
        entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("%1").arg(hour * 100, 4, 10, QLatin1Char('0')));
        entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("%1").arg(hour * 100 + 30, 4, 10, QLatin1Char('0')));
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        entry->SetDataStatus(dsNewData);
    }
    ASSERT_TRUE(inTransaction([&] { return month.SaveToDB(); }));
    QString name;
    preview([&](TfrmZXMainA& AForm, TZPGekkanViewT& AView) {
        // A status filter chosen: its name comes from the shared codes.
        const int index = AForm.cboJissiJokyo->GetComboBox()->findText(QStringLiteral("予定"));
        ASSERT_GE(index, 0);
        AForm.cboJissiJokyo->GetComboBox()->setCurrentIndex(index);
        emit AForm.cboJissiJokyo->GetComboBox()->activated(index);
        ASSERT_EQ(AView.GekkanList()->Count(), 11);
        name = AView.Entry(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    });
    ASSERT_FALSE(name.isEmpty());
    ASSERT_EQ(report::testing::pdfPageCount(pdf()), 2);
    const QString first = report::testing::pdfText(pdf(), 1, 1);
    const QString second = report::testing::pdfText(pdf(), 2, 2);
    EXPECT_EQ(first.count(dayText(3)), 1) << qPrintable(first);
    EXPECT_EQ(first.count(name), 1);
    EXPECT_EQ(second.count(dayText(3)), 1) << qPrintable(second);
    EXPECT_EQ(second.count(name), 1);
    EXPECT_TRUE(first.contains(QStringLiteral("予定訪問")));
    EXPECT_EQ(first.count(QStringLiteral("(指定なし)")), 3);
}

// Rows too tall for ten to a page (a long cancellation reason each) go on as many pages as
// they need, and each page prints the date and the recipient on its first row.
TEST_P(ProvisionList, TallRowsStartEachPageWithTheDateAndRecipient)
{
    TZPGekkanViewR month;
    month.SetCalcUnit(unit.get());
    setKey(month, QStringLiteral("0000001"), day(2024, 6, 1));
    const QString reason = QStringLiteral("利用者の体調不良のため本日の訪問は中止となりました。").repeated(3);
    for (int hour = 7; hour < 17; ++hour) {
        auto* entry = zx::zx_cast<TZPGekkanTime>(month.GekkanList()->ZXAdd());
        setKey(*entry, QStringLiteral("0000001"), day(2024, 6, 1));
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 3));
        entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("%1").arg(hour * 100, 4, 10, QLatin1Char('0')));
        entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("%1").arg(hour * 100 + 30, 4, 10, QLatin1Char('0')));
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        entry->ServiceStatus()->SetText(QStringLiteral("3"));
        entry->CancelRiyu()->SetText(reason);
        entry->SetDataStatus(dsNewData);
    }
    ASSERT_TRUE(inTransaction([&] { return month.SaveToDB(); }));
    QString name;
    int visits = 0;
    preview([&](TfrmZXMainA&, TZPGekkanViewT& AView) {
        visits = AView.GekkanList()->Count();
        ASSERT_GT(visits, 0);
        name = AView.Entry(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    });
    ASSERT_EQ(visits, 10);
    const int pages = report::testing::pdfPageCount(pdf());
    ASSERT_GT(pages, 1) << "the ten rows do not fit one page";
    int numbers = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = report::testing::pdfText(pdf(), page, page);
        EXPECT_EQ(text.count(dayText(3)), 1) << qPrintable(text);
        EXPECT_EQ(text.count(name), 1);
        numbers += int(text.count(QStringLiteral("【ｷｬﾝｾﾙ理由】")));
    }
    EXPECT_EQ(numbers, 10) << "every visit printed once";
}

// Every row is ruled: a vertical line at each column's edge and the bottom line, all as tall
// as the row, however many lines its fields hold.
TEST_P(ProvisionList, EveryRowIsRuledOverItsWholeHeight)
{
    storeMonth();
    const auto view = loadGroup();
    TfrmTeikyoList2 form;
    form.FZXTarget = view.get();
    bool print = true;
    form.ZXReportSet.OnInitialize(form, print);
    const report::Document& document = form.RunReport();
    ASSERT_FALSE(document.pages.empty());
    std::vector<qreal> bottoms;
    std::map<qreal, int> verticalEnds;
    document.pages.front().forEachItem([&](const report::PageItem& AItem) {
        if (AItem.name == QStringLiteral("linBottom"))
            bottoms.push_back(AItem.line.y1());
        if (AItem.name.startsWith(QStringLiteral("linColumn")))
            ++verticalEnds[std::max(AItem.line.y1(), AItem.line.y2())];
    });
    ASSERT_EQ(bottoms.size(), 5u) << "the five visits of the month";
    for (const qreal bottom : bottoms) {
        bool found = false;
        for (const auto& [end, count] : verticalEnds)
            if (std::abs(end - bottom) < 0.6) {
                found = true;
                EXPECT_EQ(count, 17) << "the sixteen columns' left edges and the right edge, at " << bottom;
            }
        EXPECT_TRUE(found) << "no vertical line ends at the bottom line " << bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ProvisionList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
