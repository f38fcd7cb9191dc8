// The plan's print form through the module's print entry (form 10) and its report
// printer: print gives pages 1 and 2 of the workbook of the plan's layout in the PDF
// printer's file (read back with pdftotext) and never the report itself; preview hands
// the saved workbook to the desktop's opener. Every run starts from a fresh copy of the
// template: a second recipient's plan shows none of the first's values, and nothing is
// written into the install folder. A missing or mismatched template is told, and
// nothing is opened.

#include "modules/care/rehabplan/workbook/tests/PlanWorkbookFixture.h"
#include "modules/care/rehabplan/workbook/tests/TestRuntime.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "platform/office/PrintedWorkbook.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/PdfReader.h"
#include "platform/os/DocumentOpener.h"
#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace rihatest;

// The PDF's text in compatibility form: a glyph shared with a radical reads as the ideograph.
QString PdfText(const QString& APdf)
{
    return office::testing::pdfText(APdf).normalized(QString::NormalizationForm_KC);
}

// No dialog is expected of a person.
class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return false; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

// The desktop: what would open is noted.
class NotingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

class PrintHookTest : public zxtest::OnEngines<PlanWorkbookFixture> {
protected:
    void SetUp() override
    {
        PlanWorkbookFixture::SetUp();
        if (IsSkipped())
            return;
        runtime = std::make_unique<ScopedPrintRuntime>(host.context());
        TZXPrinter& printer = runtime->Runtime().Printer();
        printer.ChangeDefault = false;
        runner.Install(printer);
    }

    void TearDown() override
    {
        runtime.reset();
        PlanWorkbookFixture::TearDown();
    }

    // Prints or previews the plan through form 10 of the module's table.
    void Output(TZBRihaKeikakuAssess& APlan, bool APreview, bool ASupplied = false)
    {
        TZXModuleRuntime& module = runtime->Runtime();
        const QMetaObject* form = nullptr;
        module.GetFormClass(kPrintForm, &form, nullptr);
        ASSERT_NE(form, nullptr);
        module.Printer().DataSupplied = ASupplied;
        if (APreview)
            module.Printer().RepPreview(form, &APlan);
        else
            module.Printer().RepPrint(form, &APlan);
        module.Printer().DataSupplied = false;
    }

    // The plan stored, and a plan object holding only its key (as the host gives it).
    std::unique_ptr<TZBRihaKeikakuAssess> Stored(TZBRihaKeikakuAssess& APlan)
    {
        EXPECT_TRUE(Save(APlan));
        auto byKey = std::make_unique<TZBRihaKeikakuAssess>();
        byKey->ZXOpenKey()->Assign(APlan.ZXOpenKey());
        return byKey;
    }

    QString OutputFolder() const { return FHome.filePath(QStringLiteral("output")); }

    std::unique_ptr<ScopedPrintRuntime> runtime;
    NoDialogs dialogs;
    TZXReportRunner runner{dialogs};
    NotingOpener opener;
    os::ScopedDocumentOpener openerScope{opener};
};

TEST_P(PrintHookTest, PrintGivesPagesOneAndTwoOfTheWorkbookAndNeverTheReport)
{
    InstallTemplates();
    const auto installed = InstallTree();
    auto plan = Plan(QStringLiteral("2"));
    plan->RihaTyokiMokuhyo->SetText(QStringLiteral("買い物に行ける"));
    plan->JirituSyogai->SetText(QStringLiteral("4"));
    auto byKey = Stored(*plan);
    const QString pdf = FWork.filePath(QStringLiteral("printed.pdf"));
    runner.Settings.OutputFileName = pdf;

    Output(*byKey, false);

    const auto layout = office::testing::pdfLayout(pdf);
    EXPECT_EQ(layout.pages.size(), 2u);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("山田 花子"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("買い物に行ける")));  // loaded by the form itself
    EXPECT_TRUE(text.contains(QStringLiteral("●A1")));
    EXPECT_TRUE(text.contains(QStringLiteral("活動・サービス")));
    EXPECT_FALSE(text.contains(QStringLiteral("区分・有無")));  // the third sheet is no page
    EXPECT_FALSE(text.contains(QStringLiteral("頁")));          // nor is the report's page header
    EXPECT_TRUE(opener.opened.isEmpty());
    // The filled workbook is the user's, in the output folder; the install folder is as it was.
    const QString saved = QDir(OutputFolder()).filePath(QStringLiteral("リハビリテーション計画書_H3004.xlsx"));
    EXPECT_EQ(NamedCells(saved).value(QStringLiteral("長期目標")), QStringLiteral("買い物に行ける"));
    EXPECT_EQ(InstallTree(), installed);
    EXPECT_TRUE(host.messages().messages().empty())
        << (host.messages().messages().empty() ? std::string() : host.messages().lastMessage().text.toStdString());
}

TEST_P(PrintHookTest, PreviewHandsTheSavedWorkbookOfTheLayoutToTheDesktop)
{
    InstallTemplates();
    auto plan = Plan(QStringLiteral("1"));
    plan->IsiComment->SetText(QStringLiteral("転倒に注意"));
    auto byKey = Stored(*plan);

    Output(*byKey, true);

    ASSERT_EQ(opener.opened.size(), 1);
    const QString opened = opener.opened.front();
    EXPECT_EQ(QFileInfo(opened).absolutePath(), QFileInfo(OutputFolder()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(opened).fileName(), QStringLiteral("リハビリテーション計画書（アセスメント）.xlsx"));
    const auto cells = NamedCells(opened);
    EXPECT_EQ(cells.value(QStringLiteral("氏名")), QStringLiteral("山田 花子"));
    EXPECT_EQ(cells.value(QStringLiteral("医師の指示")), QStringLiteral("転倒に注意"));
}

TEST_P(PrintHookTest, ASecondRecipientsPlanShowsNoneOfTheFirstsValues)
{
    InstallTemplates();
    const auto installed = InstallTree();
    auto first = Plan(QStringLiteral("2"), kFirst);
    first->RiyosyaKibo->SetText(QStringLiteral("自宅で暮らしたい"));
    first->FindAccessKankyo(30)->JyuTesuribasyo->SetText(QStringLiteral("玄関"));
    first->FindAccessKatudo(40)->JyokyoTEXT->SetText(QStringLiteral("6分300m"));
    first->FindAccessKatudo(370)->JyokyoTEXT->SetText(QStringLiteral("MMSE24点"));
    first->FindAccessKatudo(380)->JyokyoTEXT->SetText(QStringLiteral("会話可能"));
    first->FindAccessKatudo(80)->Genjyo->SetNumber(15);
    first->FindAccessKatudo(10)->Genjyo->SetNumber(3);
    first->JirituSyogai->SetText(QStringLiteral("4"));
    Output(*first, true, true);
    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_TRUE(AllCells(opener.opened.front()).contains(QStringLiteral("玄関")));

    // The second plan lacks the items those names are filled from.
    auto second = Plan(QStringLiteral("2"), kSecond, 2);
    second->AccessKatudoList->Clear();
    second->AccessKankyoList->Clear();
    second->AccessSinsinKinoList->Clear();
    Output(*second, true, true);
    ASSERT_EQ(opener.opened.size(), 2);
    const QString workbook = opener.opened.back();
    const QString cells = AllCells(workbook);
    for (const char* value : {"山田", "自宅で暮らしたい", "玄関", "6分300m", "MMSE24点", "会話可能"})
        EXPECT_FALSE(cells.contains(QString::fromUtf8(value))) << value;
    EXPECT_EQ(NamedCells(workbook).value(QStringLiteral("氏名")), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(NamedCells(workbook).value(QStringLiteral("活動基本10状況")), QString());

    // Its printed pages show no mark but the recipient's sex.
    QString error;
    const auto book = office::TemplateWorkbook::open(workbook, error);
    ASSERT_TRUE(book) << error.toStdString();
    const QString pdf = FWork.filePath(QStringLiteral("second.pdf"));
    ASSERT_TRUE(office::PrintedWorkbook(*book, office::PrintedWorkbook::Sheets::All).writePdf(pdf, 1, 2));
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(u'●'), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("●男")));
    EXPECT_EQ(InstallTree(), installed);
}

TEST_P(PrintHookTest, AMissingOrMismatchedTemplateIsToldAndNothingOpens)
{
    // No template installed.
    host.context().stProgramDir = FInstall.path() + u'/';
    host.context().stModulePath = QDir(FInstall.path()).filePath(QStringLiteral("modules/rehabplan.so"));
    auto plan = Plan(QStringLiteral("2"));
    Output(*plan, true, true);
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("テンプレートファイル: ")))
        << host.messages().lastMessage().text.toStdString();

    // The older layout's template in place of the newer one's.
    QDir(FInstall.path()).mkpath(QStringLiteral("日常業務支援"));
    ASSERT_TRUE(QFile::copy(ShippedTemplate(QStringLiteral("1")),
                            QDir(FInstall.path()).filePath(QStringLiteral("日常業務支援/リハビリテーション計画書_H3004.zxt"))));
    host.messages().clear();
    Output(*plan, true, true);
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("テンプレートに名前")))
        << host.messages().lastMessage().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintHookTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
