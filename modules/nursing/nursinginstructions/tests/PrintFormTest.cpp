// The print form of a document: the stored document loaded by its key and filled into the
// template of its kind and layout below the program folder's "訪問看護", the workbook
// opened on the desktop; a template that lacks a shape of its form is told and nothing
// opens.

#include "modules/nursing/nursinginstructions/nursinginstructionsR01.h"
#include "modules/nursing/nursinginstructions/tests/InstructionFixture.h"


#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/os/DocumentOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace instructiontest;

class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return false; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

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

class PrintFormTest : public zxtest::OnEngines<InstructionHost> {
protected:
    // Previews the stored document of the event through the print form, with the shipped
    // templates (or the one given in place of the kind-4 template) in the program folder;
    // the workbook that opened, empty when none did.
    QString preview(int eventID, const QString& replacedTemplate = QString())
    {
        QTemporaryDir& folder = folders.emplace_back();
        const QDir templates(QDir(folder.path()).filePath(QStringLiteral("訪問看護")));
        QDir().mkpath(templates.path());
        const QDir shipped(QStringLiteral(INSTRUCTION_TEMPLATE_ROOT "/訪問看護"));
        for (const QString& name : shipped.entryList({QStringLiteral("*指示書*.zxt")})) {
            const QString source = replacedTemplate.isEmpty() || !name.startsWith(QStringLiteral("精神科訪問"))
                                       ? shipped.filePath(name)
                                       : shipped.filePath(replacedTemplate);
            QFile::copy(source, templates.filePath(name));
        }
        testhost::SignedIn signedIn(host, 101, 11);
        useProjects(*host.context().clMenu);
        host.context().stProgramDir = folder.path();
        zxtest::ScopedModuleRuntime runtime(host.context());
        NoDialogs dialogs;
        TZXReportRunner runner(dialogs);
        runner.Install(runtime.runtime().Printer());
        runtime.runtime().Printer().IsKeyLoad->SetValue(true);
        NotingOpener opener;
        const os::ScopedDocumentOpener openerScope(opener);
        // Only the key: the form reads the document itself.
        TZLHKSijisyo target;
        eventKeyOf(*target.ZXOpenKey(), eventID);
        runtime.runtime().Printer().RepPreview(&TfrmSijisyoDammyRep::staticMetaObject, &target);
        return opener.opened.size() == 1 ? opener.opened.front() : QString();
    }

    std::vector<QTemporaryDir> folders;
};

TEST_P(PrintFormTest, ThePsychiatricDocumentPrintsWithTheTemplateOfItsLayout)
{
    const struct {
        int event;
        const char* layout;
        const char* workbook;
        const char* cell;  // where 生活 is written
    } cases[] = {{1, "1", "精神科訪問看護指示書", "A28"}, {2, "2", "精神科訪問看護指示書_R02", "A35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        auto d = document(c.event, skHKSijisyoSeisin);
        d->SyosikiKbn->SetText(QString::fromLatin1(c.layout));
        d->HKSijisyoSeisinDetail->Ryui_Seikatu->SetText(QStringLiteral("朝起きる"));
        ASSERT_TRUE(inTransaction([&] { return d->SaveToDB(); }));
        const QString workbook = preview(c.event);
        ASSERT_FALSE(workbook.isEmpty());
        EXPECT_EQ(QFileInfo(workbook).completeBaseName().left(QString::fromUtf8(c.workbook).size()), QString::fromUtf8(c.workbook))
            << workbook.toStdString();
        const auto rows = office::testing::sheetAsRead(workbook);
        EXPECT_EQ(cellOf(rows, c.cell), QStringLiteral("朝起きる"));
        EXPECT_EQ(cellOf(rows, "H6"), QStringLiteral("山田 花子 様"));
    }
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(PrintFormTest, ATemplateLackingAShapeOfItsFormIsToldAndNothingOpens)
{
    auto d = document(1, skHKSijisyoSeisin);
    d->SyosikiKbn->SetText(QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return d->SaveToDB(); }));
    // The special instruction's form in place of the psychiatric one: no "告知あり".
    EXPECT_EQ(preview(1, QStringLiteral("特別訪問看護指示書.zxt")), QString());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().messages().front().text.startsWith(QStringLiteral("指示書を作成できませんでした。")));
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintFormTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
