// The monthly and yearly performance lists printed into PDF files and read back with
// pdftotext, their day and month headings, the classification shown once per run, the
// CSV export compared byte for byte in CP932 and the workbook export read back by
// LibreOffice.

#include "modules/care/careschedule/lists/CareJissekiLists.h"
#include "modules/care/careschedule/schedule/tests/AggregationWorld.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace careschedule::testing {
namespace {

// Answers the report runner without any window: the printer setup is accepted as it stands, and
// the file questions are answered as if the user had cancelled.
class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return true; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

// Takes the place of the desktop's opener: it notes the paths of documents and reports success, so
// the workbook test can check what would have been opened.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        Documents << APath;
        return true;
    }
    QStringList Documents;
};

QByteArray cp932(const QString& AText)
{
    QStringEncoder encoder("CP932");
    QByteArray bytes = encoder.encode(AText);
    // A character that CP932 cannot hold fails the test here, rather than slipping into the
    // expected bytes as a substitute.
    EXPECT_FALSE(encoder.hasError());
    return bytes;
}

class PerformanceLists : public zxtest::OnEngines<AggregationWorld> {
protected:
    void SetUp() override
    {
        OnEngines::SetUp();
        // A skip in the base's SetUp only leaves that function, so this one has to return by
        // itself before it touches the printer.
        if (IsSkipped())
            return;
        runner.Install(printer);
        runner.Settings.OutputFileName = folder.filePath(QStringLiteral("list.pdf"));
    }

    // February of a common year: 排泄 twice on the 1st, 巡視 (a room group's item) on the
    // 3rd, 入浴 on the 28th.
    void february()
    {
        // The two entries of item 1 on the 1st come from two residents, which gives 1 day, 2
        // persons and 2 entries in the monthly CSV. Item 4 belongs to a room group, so its row has
        // a day count but no persons.
        record(QDate(2023, 2, 1), 1, "1");
        record(QDate(2023, 2, 1), 1, "1", "2");
        record(QDate(2023, 2, 3), 4, "1", "", 2);
        record(QDate(2023, 2, 28), 2, "1");
    }

    QString printed(const QMetaObject* AForm, TZBCareKirokuSyukeiView& AView)
    {
        EXPECT_TRUE(printer.RepPrint(AForm, &AView));
        // Kept to be looked at.
        const QString kept = tessivane::testing::scratchPath(QStringLiteral("shots/csch72a/%1.pdf")).arg(QString::fromLatin1(AForm->className()));
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/csch72a")));
        // QFile::copy never overwrites, so the PDF of an earlier run or engine has to go first.
        QFile::remove(kept);
        QFile::copy(runner.Settings.OutputFileName, kept);
        return report::testing::pdfText(runner.Settings.OutputFileName, 1, 1);
    }

    TZXPrinter printer;
    NoDialogs dialogs;
    // Built from dialogs, so it has to be declared after it; members are initialised in the order
    // of their declaration.
    TZXReportRunner runner{dialogs};
    QTemporaryDir folder;
};

// Prints February 2023 and then initialises a second form on the same view, because the printed
// text alone can't show which label holds which day.
TEST_P(PerformanceLists, MonthlyListOfACommonFebruary)
{
    february();
    TZBCareKirokuSyukeiView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    view.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::fromQDate(QDate(2023, 2, 1)));
    view.CDateRangeKbn()->SetText(QStringLiteral("1"));
    // Not loaded yet: the list loads it.
    const QString text = printed(&TfrmGekkanCareJissekiList::staticMetaObject, view);
    ASSERT_TRUE(view.IsLoaded());
    EXPECT_TRUE(text.contains(QStringLiteral("月間ケア記録実績集計"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("本館->特養"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("提供年月:")));
    EXPECT_TRUE(text.contains(QStringLiteral("巡視")));
    // The classification 排泄 of the first two rows once, and the item 排泄.
    EXPECT_EQ(text.count(QStringLiteral("排泄")), 2) << qPrintable(text);
    EXPECT_EQ(text.count(QStringLiteral("入浴")), 2);
    for (const char* day : {"27", "28"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(day))) << day;
    // February 2023 ends on the 28th, so the text may not hold 29 anywhere, be it as a day heading
    // or within another number.
    EXPECT_FALSE(text.contains(QStringLiteral("29"))) << qPrintable(text);

    TfrmGekkanCareJissekiList form;
    form.FZXTarget = &view;
    bool print = true;
    form.ZXReportSet.OnInitialize(form, print);
    EXPECT_EQ(form.lblDayR(28)->text(), QStringLiteral("28"));
    EXPECT_EQ(form.DayTag(28), 28);
    // The form has labels for 31 days; those past the month's end are blank and carry the tag -1
    // in place of a day.
    for (int day : {29, 30, 31}) {
        EXPECT_TRUE(form.lblDayR(day)->text().isEmpty()) << day;
        EXPECT_TRUE(form.lblYobi(day)->text().isEmpty()) << day;
        EXPECT_EQ(form.DayTag(day), -1) << day;
    }
    EXPECT_EQ(form.lblYobi(1)->text(), QStringLiteral("水")); // 1 February 2023
    EXPECT_EQ(form.lblYobi(5)->text(), QStringLiteral("日"));
    EXPECT_FALSE(form.FNoData);
}

// Calls the form's save handler directly, after the same initialisation as a print, and compares
// the whole file.
TEST_P(PerformanceLists, MonthlyCsvHasThirtyOneDayColumnsInCp932)
{
    february();
    TZBCareKirokuSyukeiView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    view.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::fromQDate(QDate(2023, 2, 1)));
    view.CDateRangeKbn()->SetText(QStringLiteral("1"));
    TfrmGekkanCareJissekiList form;
    form.FZXTarget = &view;
    bool print = true;
    form.ZXReportSet.OnInitialize(form, print);
    const QString file = folder.filePath(QStringLiteral("月間.csv"));
    bool cancel = false;
    form.ZXReportSet.OnSaveToFile(form, TZXFileFormat::ffCSV, file, cancel);
    ASSERT_FALSE(cancel);

    QStringList header{QStringLiteral("No."), QStringLiteral("記録分類"), QStringLiteral("記録項目"), QStringLiteral("日数"),
                       QStringLiteral("実人数"), QStringLiteral("延人数")};
    // The header runs to 2/31 although the month has 28 days; the number of day columns is fixed
    // at 31.
    for (int day = 1; day <= 31; ++day)
        header << QStringLiteral("2/%1").arg(day);
    // Builds a row with one filled day. ASlot counts from 0, so slot 27 is the 28th, and the other
    // 30 cells stay empty.
    const auto line = [](const QString& AStart, int ASlot, const QString& AValue) {
        QStringList days(31, QString());
        days[ASlot] = AValue;
        return AStart + QLatin1Char(',') + days.join(QLatin1Char(','));
    };
    // The 巡視 row leaves persons and entries empty, yet its slot for the 3rd holds 1: RunQuery
    // fills the monthly slots for every item, but these two totals only for items counted by
    // resident.
    const QString expected = header.join(QLatin1Char(',')) + QStringLiteral("\r\n") +
                             line(QStringLiteral("1,排泄,排泄,1,2,2"), 0, QStringLiteral("2")) + QStringLiteral("\r\n") +
                             line(QStringLiteral("2,排泄,巡視,1,,"), 2, QStringLiteral("1")) + QStringLiteral("\r\n") +
                             line(QStringLiteral("3,入浴,入浴,1,1,1"), 27, QStringLiteral("1")) + QStringLiteral("\r\n");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), cp932(expected));
}

TEST_P(PerformanceLists, YearlyListFromOctoberAndItsWorkbook)
{
    record(QDate(2023, 10, 20), 2, "1", "2");
    record(QDate(2024, 4, 5), 2, "1");
    record(QDate(2024, 4, 6), 2, "1", "2");
    record(QDate(2024, 9, 30), 2, "1");
    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2023, 10, 1), "2"));
    const QString text = printed(&TfrmNenkanCareJissekiList::staticMetaObject, view);
    EXPECT_TRUE(text.contains(QStringLiteral("年間ケア記録実績集計"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("集計期間:")));
    TfrmNenkanCareJissekiList form;
    form.FZXTarget = &view;
    bool print = true;
    form.ZXReportSet.OnInitialize(form, print);
    const QString october = form.lblMonth(1)->text();
    const QString september = form.lblMonth(12)->text();
    // 2023 is the fifth year of Reiwa, so October reads 05.10 and the next September, in year six,
    // 06.09.
    EXPECT_EQ(october, QStringLiteral("令05.10"));
    EXPECT_EQ(september, QStringLiteral("令06.09"));
    EXPECT_EQ(form.qrlPeriod->text(), october + QStringLiteral("～") + september);
    EXPECT_TRUE(text.contains(QStringLiteral("令05.10"))) << qPrintable(text);

    RecordingOpener opener;
    // Routes document opening to the recorder until the end of the test, so that saving the
    // workbook starts no program.
    os::ScopedDocumentOpener scoped(opener);
    const QString file = folder.filePath(QStringLiteral("年間.xlsx"));
    bool cancel = false;
    form.ZXReportSet.OnSaveToFile(form, TZXFileFormat::ffExcelEx, file, cancel);
    ASSERT_FALSE(cancel);
    EXPECT_EQ(opener.Documents, QStringList{file});
    const QList<QStringList> sheet = office::testing::sheetAsRead(file);
    ASSERT_EQ(sheet.size(), 4);
    QStringList header{QStringLiteral("記録分類"), QStringLiteral("記録項目"), QStringLiteral("集計区分"), QStringLiteral("合計")};
    for (int month = 1; month <= 12; ++month)
        header << form.lblMonth(month)->text();
    EXPECT_EQ(sheet[0], header);
    // Slots count from the start month: index 0 is October, 6 is April and 11 is September.
    const auto expected = [](const char* AKind, const char* ATotal, const char* AOct, const char* AApr, const char* ASep) {
        QStringList row{QStringLiteral("入浴"), QStringLiteral("入浴"), QString::fromUtf8(AKind), QString::fromLatin1(ATotal)};
        QStringList months(12, QString());
        months[0] = QString::fromLatin1(AOct);
        months[6] = QString::fromLatin1(AApr);
        months[11] = QString::fromLatin1(ASep);
        return row + months;
    };
    EXPECT_EQ(sheet[1], expected("日数", "4", "1", "2", "1"));
    // The persons don't add up across months: October, April and September give 1 + 2 + 1, but
    // over the year only 2 different residents were recorded.
    EXPECT_EQ(sheet[2], expected("実人数", "2", "1", "2", "1"));
    EXPECT_EQ(sheet[3], expected("延人数", "4", "1", "2", "1"));
}

// An empty result is still a successful load; the form then raises FNoData and has no lines to
// print.
TEST_P(PerformanceLists, NoRowsIsNothingToPrint)
{
    record(QDate(2024, 4, 2), 3, "1"); // a text item: never counted
    TZBCareKirokuSyukeiView view;
    ASSERT_TRUE(load(view, QDate(2024, 4, 1), "1"));
    TfrmGekkanCareJissekiList form;
    form.FZXTarget = &view;
    bool print = true;
    form.ZXReportSet.OnInitialize(form, print);
    EXPECT_TRUE(form.FNoData);
    EXPECT_TRUE(form.PrintList().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, PerformanceLists, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace careschedule::testing
