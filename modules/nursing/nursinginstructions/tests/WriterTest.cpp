// The instruction writers filling the shipped templates, read back by LibreOffice: the
// cells as the sheet shows them and the shapes as shown or hidden. A document without
// periods, an era after 平成, unchecked tubes, the other station's "無", the moved blocks
// of the April 2020 psychiatric layout, the care-need level, the serving office and the
// physician; the templates chosen by kind and layout, and a template lacking a shape.

#include "modules/nursing/nursinginstructions/nursinginstructionsR01.h"
#include "modules/nursing/nursinginstructions/SijisyoSheetRep.h"
#include "modules/nursing/nursinginstructions/ZLHKSijisyoExcelPrint.h"
#include "modules/nursing/nursinginstructions/tests/InstructionFixture.h"


#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/office/PrintedWorkbook.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/PdfReader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace instructiontest;

// The shipped templates themselves, not copies, located through a path fixed at build time.
const QString kFolder = QStringLiteral(INSTRUCTION_TEMPLATE_ROOT "/訪問看護");

// Each test fills a document, hands it to write() and compares what comes back. Nothing is checked
// on the writer's own objects, only on the saved file, so an item that is set but never reaches
// the sheet is caught.
class WriterTest : public zxtest::OnEngines<InstructionHost> {
protected:
    // The cells hold the displayed text by row and column; the shapes map a name to whether it is
    // shown, so a name can also be absent altogether.
    struct Written {
        QList<QStringList> cells;
        std::map<QString, bool> shapes;
    };

    // The document written into the template of its kind and layout, saved and read back.
    Written write(TZLHKSijisyo& ADocument)
    {
        // The sign-in, the projects, the program folder and the module runtime are set up before
        // the writer is created and, being locals or host state, last until the file has been read
        // back.
        testhost::SignedIn signedIn(host, 101, 11);
        useProjects(*host.context().clMenu);
        host.context().stProgramDir = QStringLiteral(INSTRUCTION_TEMPLATE_ROOT);
        zxtest::ScopedModuleRuntime runtime(host.context());
        // The folder the module works out from the host's program folder must be the one the tests
        // open from; otherwise they would exercise other templates than the module does.
        EXPECT_EQ(QDir(fSijisyoTemplateFolder()).filePath(fGetSijisyoTemplateFileName(ADocument)),
                  QDir(kFolder).filePath(fGetSijisyoTemplateFileName(ADocument)));
        std::unique_ptr<TZLSijisyoSheetRep> writer = fCreateSijisyoRep(ADocument);
        EXPECT_NE(writer, nullptr);
        // The expectation above does not stop the function, so the null writer has to be caught
        // here before it is used.
        if (!writer)
            return {};
        writer->Quiet = true;
        writer->TemplateOpen(QDir(kFolder).filePath(fGetSijisyoTemplateFileName(ADocument)), work.path(), &ADocument);
        EXPECT_NE(writer->WorkBook(), nullptr);
        // The counter gives each call its own file, out1.xlsx, then out2.xlsx, so a test that
        // writes two or three documents does not overwrite an earlier one.
        const QString path = QDir(work.path()).filePath(QStringLiteral("out%1.xlsx").arg(++written));
        EXPECT_TRUE(writer->ExcelSaveAs(path));
        // The workbook is closed before the saved file is opened again for reading.
        writer->ExcelClose();
        lastPath = path;
        return {office::testing::sheetAsRead(path), shapesAsRead(path)};
    }

    // The file of the latest write(), kept for the test that goes on to print it.
    QString lastPath;

    // Removed with its contents when the fixture ends, so the paths in it are good for one test
    // only.
    QTemporaryDir work;
    int written = 0;
};

TEST_P(WriterTest, TheVisitingInstructionCarriesItsItemsPhysicianOfficeAndMarks)
{
    // Code "4" is what the last expectation of this test turns into the mark 要介護2; the document
    // finds this certification by the number 70 set in NinteiEventID below.
    certification(70, 1, "4");
    auto d = document(1, skHKSijisyo);
    auto& detail = *d->HKSijisyoDetail;
    detail.Syusyobyo1->SetText(QStringLiteral("脳梗塞"));
    detail.ToyoYakuzai6->SetText(QStringLiteral("薬6"));
    // Both independence codes are one more than the place of their mark in the lists checked
    // below: "4" gives the third, 寝A1, and "8" gives the seventh, 認M.
    detail.JiritudoSyogai->SetText(QStringLiteral("4"));
    detail.JiritudoNinchi->SetText(QStringLiteral("8"));
    detail.JyokusoDESIGN->SetNumber(4);
    // The two devices checked, oxygen and tube, account for the two equipment marks expected,
    // 医療機器3 and 医療機器7, and their details go to BI24 and AL26.
    detail.SiyoKiki_SansoUmu->SetValue(true);
    detail.SiyoKiki_Sanso_Ryo->SetText(QStringLiteral("2"));
    detail.SiyoKiki_KeikanUmu->SetValue(true);
    // Kind 2 shows the second of the pair 経鼻 and 胃瘻.
    detail.SiyoKiki_Keikan_Syurui->SetNumber(2);
    detail.SiyoKiki_Keikan_Size->SetText(QStringLiteral("14Fr"));
    // Its kind and setting are filled on purpose: a writer that ignored the checkbox would show
    // 陽圧式 or 陰圧式, or put 設定 into AP28, and all of these must stay off.
    detail.SiyoKiki_JinkoKokyu_Syurui->SetNumber(1); // the ventilator is not checked
    detail.SiyoKiki_JinkoKokyu_Settei->SetText(QStringLiteral("設定"));
    // "2" means 有 and lets the station's name through to AD53. The helper office below has "1", 無,
    // so its name must be left out of X55 although it is stored.
    detail.TaHokanSijiUmu->SetText(QStringLiteral("2"));
    detail.TaHokanName->SetText(QStringLiteral("緑ステーション"));
    detail.TaHelperSijiUmu->SetText(QStringLiteral("1"));
    detail.TaHelperName->SetText(QStringLiteral("書かれない事業所"));
    // The line break has to survive into the cell, as D36 expects both lines.
    detail.Ryui_Riha->SetText(QStringLiteral("歩行訓練\n毎日"));
    detail.NinteiEventDate->SetDate(ymd(2024, 4, 1));
    detail.NinteiEventID->SetNumber(70);
    const Written out = write(*d);
    // The age in BN7 depends on the date it is counted at. Born on 6 May 1940 (昭和15), the
    // recipient is 83 on the writing date, 29 March 2024, and on the first day of the period, 1
    // April, but would be 84 by its last day, 30 September. AT6 keeps the blank date because the
    // drip instruction has no period.
    const struct {
        const char* cell;
        const char* text;
    } cells[] = {
        {"AT5", "令和6年4月1日"},   {"BG5", "令和6年9月30日"}, {"AT6", "　　　　年　　月　　日"},
        {"H7", "山田 花子 様"},     {"AZ7", "15"},            {"BD7", "05"},
        {"BH7", "06"},              {"BN7", "83"},             {"H9", "東京都港区芝公園1-2"},
        {"P12", "脳梗塞"},          {"AR19", "薬6"},           {"BI24", "2"},
        {"AL26", "14Fr"},           {"AP28", ""},              {"D36", "歩行訓練\n毎日"},
        {"AD53", "緑ステーション"}, {"X55", ""},               {"BA58", "令和6年3月29日"},
        {"AU60", "北病院"},         {"AU61", "北区1-1"},       {"AU64", "佐藤 一郎"},
        {"F68", "青空訪問看護ステーション"},
    };
    // Expectations rather than assertions, so one run names every wrong cell.
    for (const auto& c : cells)
        EXPECT_EQ(cellOf(out.cells, c.cell), QString::fromUtf8(c.text)) << c.cell;
    // Each list names the whole group of marks, so a mark shown by mistake fails the test just as
    // a missing one does.
    EXPECT_EQ(shown(out.shapes, {"指示書", "点滴指示書", "明治", "大正", "昭和", "平成"}), QStringLiteral("指示書,昭和"));
    EXPECT_EQ(shown(out.shapes, {"寝J1", "寝J2", "寝A1", "寝A2", "寝B1", "寝B2", "寝C1", "寝C2"}), QStringLiteral("寝A1"));
    EXPECT_EQ(shown(out.shapes, {"認Ⅰ", "認Ⅱa", "認Ⅱb", "認Ⅲa", "認Ⅲb", "認Ⅳ", "認M"}), QStringLiteral("認M"));
    EXPECT_EQ(shown(out.shapes, {"DED3", "DED4", "DED5", "NPⅢ度", "NPⅣ度"}), QStringLiteral("DED4"));
    EXPECT_EQ(shown(out.shapes, {"医療機器1", "医療機器3", "医療機器7", "医療機器9", "医療機器13"}),
              QStringLiteral("医療機器3,医療機器7"));
    EXPECT_EQ(shown(out.shapes, {"経鼻", "胃瘻", "陽圧式", "陰圧式"}), QStringLiteral("胃瘻"));
    EXPECT_EQ(shown(out.shapes, {"訪看無", "訪看有", "訪介無", "訪介有"}), QStringLiteral("訪看有,訪介無"));
    EXPECT_EQ(shown(out.shapes, {"要支援1", "要支援2", "要介護1", "要介護2", "要介護3", "要介護4", "要介護5"}),
              QStringLiteral("要介護2"));
}

// The words of the workbook's preview as poppler reads its PDF.
office::testing::PdfLayout printedLayout(const QString& workbookPath, const QString& folder)
{
    QString error;
    auto book = office::TemplateWorkbook::open(workbookPath, error);
    EXPECT_TRUE(book) << error.toStdString();
    // The empty layout has no pages, which the callers' page count then reports as a failure
    // instead of a crash on the missing workbook.
    if (!book)
        return {};
    // The name is fixed, so a second preview in the same folder replaces the first.
    const QString pdf = QDir(folder).filePath(QStringLiteral("preview.pdf"));
    EXPECT_TRUE(office::PrintedWorkbook(*book, office::PrintedWorkbook::Sheets::All).writePdf(pdf));
    return office::testing::pdfLayout(pdf);
}

// Looks inside single words as poppler splits them: a text that poppler breaks into two words is
// not found, so the callers pass short captions or an unbroken name. Pages count from 1.
bool onPage(const office::testing::PdfLayout& layout, const QString& text, int page)
{
    for (const auto& word : layout.words)
        if (word.page == page && word.text.contains(text))
            return true;
    return false;
}

// The form is printed at the width of its A4 page, as its page setup says: one page,
// its right-most and bottom-most cells on it, not cut into pages across.
TEST_P(WriterTest, TheFilledInstructionPrintsOnTheOnePageOfItsForm)
{
    certification(70, 1, "4");
    auto d = document(1, skHKSijisyo);
    const Written out = write(*d);
    // Proves the age is in the sheet first; only then does its absence from the PDF mean that the
    // column was cut off.
    ASSERT_EQ(cellOf(out.cells, "BN7"), QStringLiteral("83"));
    const auto layout = printedLayout(lastPath, work.path());
    // Must stop the test here, since front() on an empty list of pages is undefined.
    ASSERT_EQ(layout.pages.size(), 1u);
    // A4 upright in millimetres, with half a millimetre allowed for rounding.
    EXPECT_NEAR(layout.pages.front().width(), 210, 0.5);
    EXPECT_NEAR(layout.pages.front().height(), 297, 0.5);
    EXPECT_TRUE(onPage(layout, QStringLiteral("83"), 1));                        // the age, BN7
    EXPECT_TRUE(onPage(layout, QStringLiteral("歳"), 1));                        // BP7, the right-most caption
    // F68, the last row (poppler gives 青 of this font as the radical ⻘)
    EXPECT_TRUE(onPage(layout, QStringLiteral("空訪問看護ステーション"), 1));
}

// Prints the templates unfilled and straight from the folder, so it needs neither a host nor a
// database and runs once rather than per engine.
TEST(NursingFormTemplates, EachPrintsOnOneA4PageWithItsRightMostCaption)
{
    const struct {
        const char* name;
        const char* rightMost; // the caption of the right-most cell
        const char* bottom;    // of the last row
    } cases[] = {
        {"訪問看護指示書.zxt", "歳", "事業所"},
        {"精神科特別訪問看護指示書_R02.zxt", "歳", ""},
        {"介_訪問看護計画書_H30.zxt", "歳", "主治医"},
        {"介_訪問看護報告書_H30.zxt", "歳", "主治医"},
        {"医_訪問看護計画書_R02.zxt", "歳", ""},
        {"介医_訪問看護記録書Ⅱ_R02.zxt", "点", "次回予定日"},
        {"訪問看護記録書Ⅱ.zxt", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so a preview that could not be written is not hidden by the PDF
        // of the case before.
        QTemporaryDir dir;
        const auto layout = printedLayout(QDir(kFolder).filePath(QString::fromUtf8(c.name)), dir.path());
        EXPECT_EQ(layout.pages.size(), 1u);
        // A form listed without a caption is checked for its page count alone.
        if (*c.rightMost)
            EXPECT_TRUE(onPage(layout, QString::fromUtf8(c.rightMost), 1));
        if (*c.bottom)
            EXPECT_TRUE(onPage(layout, QString::fromUtf8(c.bottom), 1));
    }
}

TEST_P(WriterTest, WithoutPeriodsThePlaceholdersStayAndTheKindMarksHide)
{
    auto d = document(1, skHKSijisyo);
    // Switches the instruction off, which is expected to blank its period in AT5 and BG5 and to
    // hide the mark 指示書.
    d->IsHKSijisyo->SetValue(false);
    // Blanks BA58 and also takes away the date the age would be counted at.
    d->SakuseiDate->Clear();
    // The tube is unchecked though its kind and size are kept; "無" is the other station's answer.
    d->HKSijisyoDetail->SiyoKiki_Keikan_Syurui->SetNumber(1);
    d->HKSijisyoDetail->SiyoKiki_Keikan_Size->SetText(QStringLiteral("14Fr"));
    d->HKSijisyoDetail->TaHokanSijiUmu->SetText(QStringLiteral("1"));
    d->HKSijisyoDetail->TaHokanName->SetText(QStringLiteral("緑ステーション"));
    // A certification of a care-level code the code master does not list.
    certification(71, 2, "6");
    d->HKSijisyoDetail->NinteiEventDate->SetDate(ymd(2024, 4, 1));
    d->HKSijisyoDetail->NinteiEventID->SetNumber(71);
    const Written out = write(*d);
    // An absent date leaves the form's blank year, month and day to be filled in by hand, not an
    // empty cell.
    for (const char* cell : {"AT5", "BG5", "AT6", "BG6", "BA58"})
        EXPECT_EQ(cellOf(out.cells, cell), TZLSijisyoSheetRep::kDatePlaceholder) << cell;
    EXPECT_EQ(shown(out.shapes, {"指示書", "点滴指示書"}), QString());
    EXPECT_EQ(shown(out.shapes, {"経鼻", "胃瘻"}), QString());
    EXPECT_EQ(cellOf(out.cells, "AL26"), QString());
    EXPECT_EQ(shown(out.shapes, {"訪看無", "訪看有"}), QStringLiteral("訪看無"));
    EXPECT_EQ(cellOf(out.cells, "AD53"), QString());
    EXPECT_EQ(shown(out.shapes, {"要支援1", "要支援2", "要介護1", "要介護2", "要介護3", "要介護4", "要介護5"}), QString());
    // Neither the date of writing nor a period: the age is today's.
    EXPECT_EQ(cellOf(out.cells, "BN7"), QString::number(ZXR().DGetAge(ymd(1940, 5, 6), rtl::today())));
    // Without a visit period the office is taken from any period of the project's organisation.
    EXPECT_EQ(cellOf(out.cells, "F68"), QStringLiteral("青空訪問看護ステーション"));
}

TEST_P(WriterTest, AnEraAfterHeiseiIsWrittenOutOrIntoTheEraCellOfTheNewerLayout)
{
    // Has no condition, so every recipient in the table gets this birth date, and it runs before
    // either document is made. The date falls one month into 令和, which began on 1 May 2019.
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 生年月日 = to_date('2019/06/01','yyyy/mm/dd')"));
    auto hk = document(1, skHKSijisyo);
    const Written first = write(*hk);
    EXPECT_EQ(shown(first.shapes, {"明治", "大正", "昭和", "平成"}), QString());
    EXPECT_EQ(cellOf(first.cells, "AU7"), QStringLiteral("令和"));
    // With 令和 in AU7 these cells beside it must read empty.
    for (const char* cell : {"AO7", "AQ7", "AR7", "AT7", "AW7", "AX7"})
        EXPECT_EQ(cellOf(first.cells, cell), QString()) << cell;
    // The first year of the era, 2019, written with two digits like 15 in the 昭和 case.
    EXPECT_EQ(cellOf(first.cells, "AZ7"), QStringLiteral("01"));

    // The psychiatric form of April 2020 prints the era as text: no shape is touched.
    auto seisin = document(2, skHKSijisyoSeisin);
    const Written second = write(*seisin);
    EXPECT_EQ(cellOf(second.cells, "AU6"), QStringLiteral("令和"));
    // The question mark is a different outcome from hidden: hidden marks gave an empty string for
    // the first document, while here the name itself comes back.
    EXPECT_EQ(shown(second.shapes, {"明治"}), QStringLiteral("?明治"));
}

// The same document content is written into both layouts, so a difference in the result comes from
// the layout alone.
TEST_P(WriterTest, ThePsychiatricLayoutsPlaceTheirBlocksAndTheirOwnItems)
{
    // Each block of layout "2" stands seven rows below its place in layout "1": A35 against A28,
    // BA57 against BA50, AU63 against AU56 and F67 against F60. The older layout has no place for
    // the numbered reason, the repeated visits or the free text in W27.
    const struct {
        const char* layout;
        const char* seikatuCell;
        const char* emptyCell;
        const char* sakuseiCell;
        const char* physicianCell;
        const char* officeCell;
        const char* reasons; // the reason and repeated-visit shapes shown
        const char* sonota;  // W27
    } cases[] = {
        {"2", "A35", "A28", "BA57", "AU63", "F67", "複数名理由4,複数回あり", "暴言"},
        {"1", "A28", "A35", "BA50", "AU56", "F60", "?複数名理由4,?複数回あり", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        auto d = document(1, skHKSijisyoSeisin);
        // Set before write(), because the layout takes part in choosing the template.
        d->SyosikiKbn->SetText(QString::fromLatin1(c.layout));
        auto& detail = *d->HKSijisyoSeisinDetail;
        detail.Ryui_Seikatu->SetText(QStringLiteral("朝起きる"));
        // "2" stands for あり here and "1" for なし, as the marks 複数名あり and 告知なし confirm at the end of
        // the loop.
        detail.FukusuHituyoUmu->SetText(QStringLiteral("2"));
        detail.FukusuHituyoRiyu->SetText(QStringLiteral("4"));
        detail.FukusuHituyoRiyuSonota->SetText(QStringLiteral("暴言"));
        detail.FukusuKaiHituyoUmu->SetText(QStringLiteral("2"));
        detail.ByojyoKokuchiUmu->SetText(QStringLiteral("1"));
        const Written out = write(*d);
        EXPECT_EQ(cellOf(out.cells, c.seikatuCell), QStringLiteral("朝起きる"));
        // The other layout's place of the note keeps what its template prints there.
        EXPECT_NE(cellOf(out.cells, c.emptyCell), QStringLiteral("朝起きる"));
        EXPECT_EQ(cellOf(out.cells, c.sakuseiCell), QStringLiteral("令和6年3月29日"));
        EXPECT_EQ(cellOf(out.cells, c.physicianCell), QStringLiteral("佐藤 一郎"));
        EXPECT_EQ(cellOf(out.cells, c.officeCell), QStringLiteral("青空訪問看護ステーション"));
        EXPECT_EQ(cellOf(out.cells, "W27"), QString::fromUtf8(c.sonota));
        EXPECT_EQ(shown(out.shapes, {"複数名理由4", "複数回あり"}), QString::fromUtf8(c.reasons));
        EXPECT_EQ(shown(out.shapes, {"告知あり", "告知なし", "複数名あり", "複数名なし"}), QStringLiteral("告知なし,複数名あり"));
    }
}

// Each kind keeps its items in a detail object of its own, and the same facts land in other cells
// on each form: the physician is in E42 of the special instruction but in AU64 of the ordinary
// one.
TEST_P(WriterTest, TheOtherKindsFillTheirForms)
{
    auto roken = document(1, skHKSijisyoRoken);
    roken->HKSijisyoRokenDetail->RokenName->SetText(QStringLiteral("老健さくら"));
    roken->HKSijisyoRokenDetail->RokenTel->SetTelText(QStringLiteral("03-1234-5678"));
    roken->HKSijisyoRokenDetail->Ryui_Riha->SetText(QStringLiteral("リハ"));
    const Written a = write(*roken);
    EXPECT_EQ(cellOf(a.cells, "AU58"), QStringLiteral("老健さくら"));
    // The number is reformatted on its way: 03-1234-5678 is expected with the area code in
    // brackets.
    EXPECT_EQ(cellOf(a.cells, "AU60"), QStringLiteral("(03)1234-5678"));
    EXPECT_EQ(cellOf(a.cells, "A33"), QStringLiteral("リハ"));
    EXPECT_EQ(cellOf(a.cells, "F66"), QStringLiteral("青空訪問看護ステーション"));

    auto toku = document(2, skHKTokuSijisyo);
    // Adds the drip instruction to the one the document already carries, so both marks are
    // expected together.
    toku->IsTentekiSijisyo->SetValue(true);
    toku->TentekiSijiDateRnage->FrDate()->SetDate(ymd(2024, 5, 1));
    toku->TentekiSijiDateRnage->ToDate()->SetDate(ymd(2024, 5, 14));
    toku->HKTokuSijisyoDetail->HinkaiRiyu->SetText(QStringLiteral("急性増悪"));
    const Written b = write(*toku);
    EXPECT_EQ(cellOf(b.cells, "E6"), QStringLiteral("令和6年5月1日"));
    EXPECT_EQ(cellOf(b.cells, "A14"), QStringLiteral("急性増悪"));
    EXPECT_EQ(cellOf(b.cells, "E42"), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(shown(b.shapes, {"指示書", "点滴指示書"}), QStringLiteral("指示書,点滴指示書"));

    auto tokuSeisin = document(3, skHKTokuSijisyoSeisin);
    // In this layout the reason is free text and goes into Z19 as typed.
    tokuSeisin->SyosikiKbn->SetText(QStringLiteral("1"));
    tokuSeisin->HKTokuSijisyoSeisinDetail->FukusuHituyoRiyu->SetText(QStringLiteral("自由記述"));
    tokuSeisin->HKTokuSijisyoSeisinDetail->YoKansatu_SeisinUmu->SetValue(true);
    const Written c = write(*tokuSeisin);
    EXPECT_EQ(cellOf(c.cells, "Z19"), QStringLiteral("自由記述"));
    EXPECT_EQ(cellOf(c.cells, "AH39"), QStringLiteral("令和6年3月29日"));
    EXPECT_EQ(shown(c.shapes, {"観察服薬", "観察精神", "昭和"}), QStringLiteral("観察精神,昭和"));
}

// The layout matters for kinds 4 and 5 only, where "2" selects the file ending in _R02; kind 1
// gives the same file for both. Kind 6 is past the last known kind and must yield neither a file
// name nor a writer.
TEST(InstructionTemplates, KindAndLayoutChooseTheTemplate)
{
    const struct {
        int kind;
        const char* layout;
        const char* name;
    } cases[] = {
        {1, "2", "訪問看護指示書.zxt"},
        {1, "1", "訪問看護指示書.zxt"},
        {2, "1", "訪問看護指示書（老健）.zxt"},
        {3, "2", "特別訪問看護指示書.zxt"},
        {4, "1", "精神科訪問看護指示書.zxt"},
        {4, "2", "精神科訪問看護指示書_R02.zxt"},
        {5, "1", "精神科特別訪問看護指示書.zxt"},
        {5, "2", "精神科特別訪問看護指示書_R02.zxt"},
        {6, "2", ""},
    };
    for (const auto& c : cases) {
        TZLHKSijisyo d;
        d.SijisyoKbn->SetNumber(c.kind);
        d.SyosikiKbn->SetText(QString::fromLatin1(c.layout));
        EXPECT_EQ(fGetSijisyoTemplateFileName(d), QString::fromUtf8(c.name)) << c.kind << c.layout;
        EXPECT_EQ(fCreateSijisyoRep(d) != nullptr, c.kind <= 5) << c.kind;
        if (c.kind <= 5) {
            // Ties the names to the shipped files, so renaming a template without changing the
            // code fails here.
            EXPECT_TRUE(QDir(kFolder).exists(QString::fromUtf8(c.name))) << c.name;
        }
    }
}

// The writer is created directly and given another kind's form, a mismatch that going through
// fCreateSijisyoRep and the matching file name would not produce. Writing must stop with an
// exception, not hand out a form with marks silently left off.
TEST_P(WriterTest, ATemplateLackingAShapeEndsTheWritingWithAnError)
{
    testhost::SignedIn signedIn(host, 101, 11);
    useProjects(*host.context().clMenu);
    auto d = document(1, skHKSijisyo);
    // The special instruction's form has none of the equipment marks.
    TZLHKSijisyoExcelRep writer;
    writer.Quiet = true;
    EXPECT_THROW(writer.TemplateOpen(QDir(kFolder).filePath(QStringLiteral("特別訪問看護指示書.zxt")), work.path(), d.get()),
                 std::runtime_error);
}

// Repeats each TEST_P above for every engine the list returns; the two plain TESTs are not
// affected.
INSTANTIATE_TEST_SUITE_P(Engines, WriterTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
