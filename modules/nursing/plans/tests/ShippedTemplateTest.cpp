// The plan and report templates the module ships: every name a plan can choose exists,
// and each is filled by its writer in the layout it was made for, read back by
// LibreOffice and printed to PDF, a page of which is kept as a picture.

#include "modules/nursing/plans/ZLHoukokuExcelRep.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// TESSIVANE_SOURCE_DIR overrides the source path compiled into the test, so a built binary can run
// against another checkout. Unset and set-but-empty are treated alike: both fall back to
// TESSIVANE_SOURCE_TREE.
QString templateFolder()
{
    const QString environment = qEnvironmentVariable("TESSIVANE_SOURCE_DIR");
    const QString tree = environment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : environment;
    return tree + QStringLiteral("/resources/templates/訪問看護");
}

// Builds one plan with its report filled in. The hygiene flag goes to both objects because the
// report's template name is chosen from the report's own flag. The goal, problem and course texts
// set here are the ones the tests look for in the sheets, so a change of wording has to be made in
// both places.
std::unique_ptr<TZLKangoKeikakusyo> samplePlan(const QString& kind, const QString& version, const QString& eisei)
{
    auto plan = std::make_unique<TZLKangoKeikakusyo>();
    plan->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
    plan->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    plan->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    plan->CPrevMonthDate->SetDate(rtl::encodeDate(2024, 3, 1));
    plan->SyosikiKbn->SetText(kind);
    plan->YosikiKbn->SetText(version);
    plan->EiseiZairyoUmu->SetText(eisei);
    plan->ZLKangoHokokusyo->EiseiZairyoUmu->SetText(eisei);
    plan->SakuseiDate->SetDate(rtl::encodeDate(2024, 4, 3));
    plan->RihaMokuhyo->SetText(QStringLiteral("自宅で安全に過ごす"));
    auto& problem = *zx::zx_cast<TZLMondaiten>(plan->MondaitenList->ZXAdd());
    problem.Hiduke->SetDate(rtl::encodeDate(2024, 4, 1));
    problem.Mondaiten->SetText(QStringLiteral("転倒の危険がある"));
    problem.Kaiketusaku->SetText(QStringLiteral("手すりの設置を提案する"));
    // One visit is enough to give the report a date row; its kind is set both as the single value
    // and as an entry of the kind list.
    auto& day = *zx::zx_cast<TZLHoumonDate>(plan->ZLKangoHokokusyo->HoumonDateList->ZXAdd());
    day.SetHoumonDate(rtl::encodeDate(2024, 4, 10));
    day.HoumonKbn->SetText(QStringLiteral("1"));
    day.HoumonKbnList->Add(QStringLiteral("1"));
    plan->ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("病状は安定している"));
    return plan;
}

// Walks three form kinds, eight versions and two hygiene flags, with three documents for each
// combination. The empty version stands for the layouts whose file names carry no version suffix,
// which "1" shares with it.
TEST(ShippedTemplates, EveryChosenTemplateIsThereAndIsFilledByItsWriter)
{
    // Checked first, so that a wrong source path is reported with the path itself and not as a
    // missing template.
    const QDir folder(templateFolder());
    ASSERT_TRUE(folder.exists()) << folder.path().toStdString();
    // Declared outside the loops, so the folder outlives the writers that work in it and is
    // deleted with its contents when the test ends.
    QTemporaryDir work;
    int filled = 0;
    for (const char* kind : {"1", "2", "3"}) {
        for (const char* version : {"", "2", "3", "4", "5", "6", "7", "8"}) {
            for (const char* eisei : {"1", "2"}) {
                const auto plan = samplePlan(QString::fromLatin1(kind), QString::fromLatin1(version), QString::fromLatin1(eisei));
                const std::string label = std::string(kind) + "/" + version + "/" + eisei;
                // 0 is the plan, 1 the plan with its consent section, 2 the report.
                for (int document = 0; document < 3; ++document) {
                    const QString name = document == 0   ? plan->GetTemplateFileName()
                                         : document == 1 ? plan->GetDouiTemplateFileName()
                                                         : plan->GetHokokusyoTemplateFileName();
                    // An empty name, which the plan gives for a kind it does not know, fails here
                    // as well. The assertion ends the whole test, whereas the cell comparison
                    // further down lets the remaining templates run.
                    ASSERT_TRUE(folder.exists(name)) << label << " " << name.toStdString();
                    std::unique_ptr<TZLPlanSheetRep> rep;
                    if (document == 2) {
                        rep = std::make_unique<TZLHoukokuExcelRep>();
                    } else {
                        // Doui is set while the pointer still has its concrete type and before
                        // TemplateOpen runs; after the move the loop works through the shared base
                        // type.
                        auto planRep = std::make_unique<TZLKeikakuExcelRep>();
                        planRep->Doui = document == 1;
                        rep = std::move(planRep);
                    }
                    rep->Quiet = true;
                    rep->TemplateOpen(folder.filePath(name), work.path(), plan.get());
                    ASSERT_NE(rep->WorkBook(), nullptr) << name.toStdString();
                    // The plan's goal in A11, the report's course of illness in H24.
                    const office::CellAddress filledCell = document == 2 ? office::CellAddress{23, 7} : office::CellAddress{10, 0};
                    // Cell addresses count row, then column, from zero: {23, 7} is row 24, column
                    // H, and {10, 0} is row 11, column A.
                    const QString expected = document == 2 ? QStringLiteral("病状は安定している") : QStringLiteral("自宅で安全に過ごす");
                    EXPECT_EQ(rep->WorkSheet()->value(filledCell).text, expected) << name.toStdString();
                    ++filled;
                }
            }
        }
    }
    // 144 documents. The count has to follow the loops when a kind or version is added to them.
    EXPECT_EQ(filled, 3 * 8 * 2 * 3);
}

// Kind "2", version "8" and flag "2" choose the R02 files without a hygiene suffix. Each document
// is saved as a workbook and read back from that file, so the checks cover what was written to
// disk and not just the writer's sheet in memory.
TEST(ShippedTemplates, ThePlanAndReportOfTheNewestMedicalLayoutReadBackAndPrint)
{
    QTemporaryDir work;
    const QDir folder(templateFolder());
    const auto plan = samplePlan(QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("2"));
    // pdftoppm does not create folders, so the target has to exist beforehand; mkpath makes
    // missing parents and succeeds when the folder is already there.
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/plans63a")));
    for (int document = 0; document < 2; ++document) {
        std::unique_ptr<TZLPlanSheetRep> rep;
        if (document == 0)
            rep = std::make_unique<TZLKeikakuExcelRep>();
        else
            rep = std::make_unique<TZLHoukokuExcelRep>();
        rep->Quiet = true;
        // Set before TemplateOpen, which fills the sheet; the plan branch below expects this text
        // in its cell.
        rep->OfficeText = QStringLiteral("訪問看護ステーション青空");
        const QString name = document == 0 ? plan->GetTemplateFileName() : plan->GetHokokusyoTemplateFileName();
        rep->TemplateOpen(folder.filePath(name), work.path(), plan.get());
        ASSERT_NE(rep->WorkBook(), nullptr);
        const QString out = QDir(work.path()).filePath(QStringLiteral("out%1.xlsx").arg(document));
        ASSERT_TRUE(rep->ExcelSaveAs(out));
        const auto rows = office::testing::sheetAsRead(out);
        ASSERT_GT(rows.size(), 10);
        if (document == 0) {
            // Rows and columns count from zero here too: columns A to Z are 0 to 25 and AA is 26,
            // so value(38) is column AM.
            EXPECT_EQ(rows[4].value(7), QStringLiteral("山田 花子 様"));  // H5, layout D
            EXPECT_EQ(rows[12].value(8), QStringLiteral("転倒の危険がある")); // I13
            EXPECT_EQ(rows[63].value(38), QStringLiteral("訪問看護ステーション青空")); // AM64
        } else {
            EXPECT_EQ(rows[3].value(7), QStringLiteral("山田 花子 様"));  // H4 with switch D
            EXPECT_EQ(rows[23].value(7), QStringLiteral("病状は安定している")); // H24
        }
        const QString pdf = QDir(work.path()).filePath(QStringLiteral("out%1.pdf").arg(document));
        ASSERT_TRUE(rep->ExcelSaveAsPdf(pdf));
        // Text taken from a PDF can hold compatibility characters, such as the Kangxi radical form
        // of 山 or a full-width space. NFKC folds them to the ordinary ones, without which the
        // search for the name could miss it.
        const QString text = office::testing::pdfText(pdf).normalized(QString::NormalizationForm_KC);
        EXPECT_TRUE(text.contains(QStringLiteral("山田 花子 様")));
        const QString shot = tessivane::testing::scratchPath(QStringLiteral("shots/plans63a/shipped-%1")).arg(document == 0 ? u"plan" : u"report");
        // Draws page 1 alone at 70 dpi; pdftoppm adds the page number and ".png" to the given
        // prefix. The call waits for the tool, so the PDF is still in the temporary folder while
        // it is read. The exit code is not tested: the picture is for looking at, and a machine
        // without the tool can still pass.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                      QStringLiteral("1"), pdf, shot});
    }
}

} // namespace
