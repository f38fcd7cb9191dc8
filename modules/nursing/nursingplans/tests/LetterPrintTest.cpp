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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// Runs the letter's print form through the real report runner and reads the workbook it produces
// back cell by cell. preview() is the path the tests share: it copies templates into a fresh
// folder, points the module path there, installs the runner in the runtime's printer and catches
// the file the runner would open. The dialogs and the opener are replaced, so no window or outside
// program is needed. SetUp() stores the recipient and physician rows that the letters made by
// letter() refer to by number.
class NoDialogs : public TZXReportDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return false; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

// Stands in for the desktop's opener and keeps the paths it is given. It reports success for
// documents, so the caller goes on as if the file had been opened.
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
        // A skip raised in the base's SetUp() ends only that function, so it has to be asked for
        // again before the database is used.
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
        // Kept in the fixture because a QTemporaryDir deletes its folder when it is destroyed. The
        // reference holds only until the next emplace_back, which may move the elements.
        QTemporaryDir& folder = folders.emplace_back();
        for (const QString& name : QDir(QStringLiteral(PLAN_TEMPLATE_DIR)).entryList({QStringLiteral("*情報提供書*")}))
            QFile::copy(QStringLiteral(PLAN_TEMPLATE_DIR "/") + name, QDir(folder.path()).filePath(name));
        // No file of this name is made here; the path serves to say which folder the templates are
        // in. It is set before the runtime is built on the context.
        host.context().stModulePath = QDir(folder.path()).filePath(QStringLiteral("nursingplans.so"));
        zxtest::ScopedModuleRuntime runtime(host.context(), {});
        NoDialogs dialogs;
        TZXReportRunner runner(dialogs);
        runner.Install(runtime.runtime().Printer());
        NotingOpener opener;
        // Locals go in reverse order: this scope ends before the opener it refers to, and the
        // runner ends before the runtime whose printer it was installed in.
        const os::ScopedDocumentOpener openerScope(opener);
        runtime.runtime().Printer().RepPreview(&TfrmJyohoTeikyoDummyReport::staticMetaObject, &letter);
        // More than one opened file also gives an empty string, so a test that gets a path knows
        // that exactly one was opened.
        return opener.opened.size() == 1 ? opener.opened.front() : QString();
    }

    // Institution, department and physician are all 1, matching the master rows stored by SetUp().
    // Layout and addressee are the codes that choose the template.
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

// Gives the text of a cell by its sheet name. An address that does not parse or lies beyond the
// rows read gives an empty string, the same as an empty cell.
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
    // The recipient is born on 1950/02/01. 1950 is year 25 of the Showa era, and in May 2024 the
    // age is 74.
    EXPECT_EQ(cellOf(rows, "AD15"), QStringLiteral("25"));
    EXPECT_EQ(cellOf(rows, "AR15"), QStringLiteral("74"));
    EXPECT_TRUE(host.messages().messages().empty());

    // A physician not in the department leaves the physician cells alone.
    l->SyujiiCD->SetNumber(9);
    const auto unknown = office::testing::sheetAsRead(preview(*l));
    EXPECT_EQ(cellOf(unknown, "I20"), QString());
}

// The care-level marks the workbook shows.
QStringList shownLevels(const QString& AWorkbook)
{
    // The marks are drawn shapes, not cell texts, so they are read from the drawing's XML inside
    // the workbook's zip.
    const QString drawing =
        QString::fromUtf8(office::testing::zipEntry(AWorkbook, QStringLiteral("xl/drawings/drawing1.xml")));
    static const QRegularExpression shape(QStringLiteral("<xdr:cNvPr\\b([^>]*)>"));
    static const QRegularExpression nameOf(QStringLiteral("\\bname=\"([^\"]*)\""));
    QStringList shown;
    for (auto it = shape.globalMatch(drawing); it.hasNext();) {
        const QString attributes = it.next().captured(1);
        const QString name = nameOf.match(attributes).captured(1);
        // Only shapes named as care levels count, and of these the ones without the hidden
        // attribute. The list keeps the order of the drawing, which the comparison with the
        // expected list relies on.
        if ((name == QStringLiteral("自立") || name.startsWith(QStringLiteral("要"))) &&
            !attributes.contains(QStringLiteral("hidden=\"1\"")))
            shown << name;
    }
    return shown;
}

// The entry screen prints the letter it holds, without reloading it: the care level of
// its certification is still named by the organisation's codes.
TEST_P(LetterPrintTest, ALetterPrintedWithoutReloadingShowsTheCareLevelOfItsCertification)
{
    host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 被保険者番号) "
                            "values ('0000000042', to_date('2024/03/20','yyyy/mm/dd'), '0000012345')"));
    // The history row belongs to the certificate stored above through the same recipient and issue
    // date. Its level is the bare code 4; the name 要介護２ comes from the code table rows that
    // follow.
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 二次要介護区分ＣＤ, 有効期間開始, "
                            "有効期間終了) values ('0000000042', 1, to_date('2024/03/20','yyyy/mm/dd'), 4, "
                            "to_date('2024/04/01','yyyy/mm/dd'), null)"));
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')"));
    host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) "
                            "values (9999, '0010', '4', '要介護２', 4)"));
    // Number 1 is the SEQNO stored above and -1 stands for independent. No row has number 7, so no
    // mark at all may show.
    const struct {
        const char* name;
        int ninteiNo;
        QStringList shown;
    } cases[] = {{"certification with a registered level", 1, {QStringLiteral("要介護２")}},
                 {"judged independent", -1, {QStringLiteral("自立")}},
                 {"certification not found", 7, {}}};
    for (const auto& c : cases) {
        auto l = letter("8", "2");
        l->NinteiNo->SetNumber(c.ninteiNo);
        const QString workbook = preview(*l);
        ASSERT_FALSE(workbook.isEmpty()) << c.name;
        EXPECT_EQ(shownLevels(workbook), c.shown) << c.name;
    }
}

TEST_P(LetterPrintTest, ALetterWithoutTemplateGetsTheNotFoundMessageAndOpensNothing)
{
    // This pair of layout and addressee has no template among those copied by preview().
    auto l = letter("5", "3");
    EXPECT_TRUE(preview(*l).isEmpty());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    // Only the start and the end are compared, since the file named between them is not what this
    // test fixes.
    const QString text = host.messages().lastMessage().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("テンプレートファイル: "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" が見つかりません"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, LetterPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
