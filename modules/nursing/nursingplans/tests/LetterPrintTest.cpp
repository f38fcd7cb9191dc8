// The letter's print form: the template of the letter's layout and addressee filled from
// the module's folder with what the masters give, and the base's message for a letter
// without template.

#include "modules/nursing/nursingplans/JyohoTeikyoDummyReport.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/office/CellReference.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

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

class LetterPrintTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別, 生年月日) "
                                "values ('0000000042', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ', '1', to_date('1950/02/01','yyyy/mm/dd'))"));
        for (const char* row :
             {"insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 1, '北病院', 'ｷﾀ')",
              "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 1, '内科')",
              "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
              "values ('病院', 1, 1, 1, '佐藤', '一郎', 'ｻﾄｳ')"})
            host.run(QString::fromUtf8(row));
    }

    // Previews the letter with the shipped templates copied into the module's folder; the
    // workbook that would open, empty when none did.
    QString preview(TZLKangoJyohoteikyo& letter)
    {
        QTemporaryDir& folder = folders.emplace_back();
        for (const QString& name : QDir(QStringLiteral(PLAN_TEMPLATE_DIR)).entryList({QStringLiteral("*情報提供書*")}))
            QFile::copy(QStringLiteral(PLAN_TEMPLATE_DIR "/") + name, QDir(folder.path()).filePath(name));
        host.context().stModulePath = QDir(folder.path()).filePath(QStringLiteral("nursingplans.so"));
        zxtest::ScopedModuleRuntime runtime(host.context(), {});
        NoDialogs dialogs;
        TZXReportRunner runner(dialogs);
        runner.Install(runtime.runtime().Printer());
        NotingOpener opener;
        const os::ScopedDocumentOpener openerScope(opener);
        runtime.runtime().Printer().RepPreview(&TfrmJyohoTeikyoDummyReport::staticMetaObject, &letter);
        return opener.opened.size() == 1 ? opener.opened.front() : QString();
    }

    static std::unique_ptr<TZLKangoJyohoteikyo> letter(const char* layout, const char* addressee)
    {
        auto l = std::make_unique<TZLKangoJyohoteikyo>();
        keyOf(*l->ZXOpenKey());
        l->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        l->ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        l->SyosikiKbn->SetText(QString::fromLatin1(layout));
        l->JyohoTeikyoSakiKbn->SetText(QString::fromLatin1(addressee));
        l->JyohoTeikyoSakiName->SetText(QStringLiteral("北保健所長"));
        l->SakuseiDate->SetDate(ymd(2024, 5, 20));
        l->IryouKikanCD->SetNumber(1);
        l->SinryoKamokuCD->SetNumber(1);
        l->SyujiiCD->SetNumber(1);
        l->KangoNaiyo->SetText(QStringLiteral("清拭"));
        return l;
    }

    std::vector<QTemporaryDir> folders;
};

QString cellOf(const QList<QStringList>& ARows, const char* AName)
{
    const auto address = office::parseCellAddress(QString::fromLatin1(AName));
    if (!address || address->row >= ARows.size() || address->column >= ARows[address->row].size())
        return QString();
    return ARows[address->row][address->column];
}

TEST_P(LetterPrintTest, ThePreviewFillsTheTemplateOfLayoutAndAddresseeWithTheMasters)
{
    auto l = letter("8", "2");
    const QString workbook = preview(*l);
    ASSERT_FALSE(workbook.isEmpty());
    EXPECT_TRUE(QFileInfo(workbook).fileName().startsWith(QStringLiteral("医_訪問看護の情報提供書（保健所長宛）_H30")))
        << workbook.toStdString();
    const auto rows = office::testing::sheetAsRead(workbook);
    EXPECT_EQ(cellOf(rows, "A5"), QStringLiteral("北保健所長 殿"));
    EXPECT_EQ(cellOf(rows, "I20"), QStringLiteral("北病院  佐藤 一郎"));
    EXPECT_EQ(cellOf(rows, "I39"), QStringLiteral("清拭"));
    EXPECT_EQ(cellOf(rows, "AD15"), QStringLiteral("25"));
    EXPECT_EQ(cellOf(rows, "AR15"), QStringLiteral("74"));
    EXPECT_TRUE(host.messages().messages().empty());

    // A physician not in the department leaves the physician cells alone.
    l->SyujiiCD->SetNumber(9);
    const auto unknown = office::testing::sheetAsRead(preview(*l));
    EXPECT_EQ(cellOf(unknown, "I20"), QString());
}

TEST_P(LetterPrintTest, ALetterWithoutTemplateGetsTheNotFoundMessageAndOpensNothing)
{
    auto l = letter("5", "3");
    EXPECT_TRUE(preview(*l).isEmpty());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    const QString text = host.messages().lastMessage().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("テンプレートファイル: "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" が見つかりません"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, LetterPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
