// The care-cost statement written into the shipped template of its service month and
// read back by LibreOffice at the cells of each layout period, the ovals counted in
// LibreOffice's reading, the calendar's day boxes and marks and the shown text boxes
// found on the PDF our renderer prints, and the copy statement.

#include "modules/nursing/claims/ClaimStatementWriters.h"
#include "modules/nursing/claims/StatementRunReads.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_H24.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_R02.h"
#include "modules/nursing/claims/tests/forms/FormsFixture.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/PdfReader.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace formstest;

// Target folder for the PNG pictures of printed forms. write() creates it and puts files there
// only for a call that names a shot, so most cases leave no picture.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nclaim64b"));

// TESSIVANE_SOURCE_TREE has to be a string literal, since QStringLiteral takes nothing else. The
// tests thus run on the templates of the source tree, and a change to a template there can move
// the cells and rings they expect.
QString templateFolder()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護");
}

// Base of the database-backed tests here. SetUp puts the masters, the recipient and the
// certificates into the database; claimFor() builds the claim in memory, the test alters it, and
// write() runs the writer on it. The claim itself is never saved, so a change to it has to be made
// before write() is called.
class StatementHost : public FormsHost {
protected:
    explicit StatementHost(db::EngineKind engine) : FormsHost(engine) {}

    // The order matters: the base inserts the insurers and programmes the certificates refer to. A
    // skip raised in the base's SetUp only ends that function, so it is asked for again here
    // before anything touches the database.
    void SetUp() override
    {
        FormsHost::SetUp();
        if (IsSkipped())
            return;
        // The ID is the one claimFor() puts into the claim's key, which ties the claim to this
        // person. The cells expect the values back converted: 1940/05/06 as year 15 of 昭, month 05
        // and day 06, and sex 2 as "2 女".
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 生年月日, 性別) values ('%1', "
                                "'山田', '花子', to_date('1940/05/06', 'YYYY/MM/DD'), '2')")
                     .arg(nursingtest::kRecipient));
        // Adds office 7, the one claimFor() names. Its station name and telephone lines are what
        // the cells Z15 and AB15 are checked for.
        addOffice();
        // Three open-ended certificates, one each for programmes 10, 40 and 30. Programme 20 gets
        // none here, so a test that uses it saves its own. The numbers are printed one digit to a
        // cell: 12136011 gives "1" in E10 and "1" in L10, 1234567 gives "1" in O10 and "7" in U10.
        certificate(1, 10, QStringLiteral("12136011"), QStringLiteral("1234567"));
        certificate(2, 40, QStringLiteral("19136012"), QStringLiteral("7654321"));
        certificate(3, 30, QStringLiteral("21136013"), QStringLiteral("2345678"));
    }

    // Saves one public-expense certificate of the recipient through the product's own class
    // instead of SQL. A "to" of 0 means no end date. The fatal assertion ends only this helper,
    // not the calling test, though the test is still marked as failed.
    void certificate(int eventID, int programme, const QString& payer, const QString& receiver,
                     rtl::TDateTime from = ymd(2010, 1, 1), rtl::TDateTime to = 0)
    {
        TZLIryoRiyosyaKouhi kouhi;
        // The event ID goes into the record's key, so each certificate of a test needs its own:
        // SetUp takes 1 to 3, and the renewal tests count on from 10.
        eventKeyOf(*kouhi.ZXOpenKey(), eventID);
        kouhi.KouhiFutanID->SetNumber(programme);
        kouhi.TekiyoKikan->FrDate()->SetDate(from);
        // An open end is expressed by not touching ToDate at all; setting it to 0 would store a
        // date instead.
        if (to != 0)
            kouhi.TekiyoKikan->ToDate()->SetDate(to);
        kouhi.KohiFutansyaNum->SetText(payer);
        kouhi.KohiJyukyusyaNum->SetText(receiver);
        ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    }

    // Adds one service line to the claim. Price, count and amount are taken as given and not
    // checked against each other, so a line may carry an amount alone, such as 0, 0, 3000. The
    // second public expense's share is always 0.
    static void detail(TZLRyoyohiSeikyuKanri& claim, const char* code, int tanka, int nissu, int kingaku, int kohi1 = 0)
    {
        // ZXAdd() appends the element to the claim's own list and hands it back under a more
        // general type. Filling it through the reference is enough; nothing has to be added
        // afterwards.
        auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(claim.RyoyohiMeisaiList->ZXAdd());
        // The six-character code is split after its second character: "991010" becomes kind "99"
        // and item "1010".
        line.ServiceSyuruiCD->SetText(QString::fromLatin1(code).left(2));
        line.ServiceKomokuCD->SetText(QString::fromLatin1(code).mid(2));
        line.Tanka->SetNumber(tanka);
        line.Nissu->SetNumber(nissu);
        line.Kingaku->SetNumber(kingaku);
        line.KohiFutanKingaku1->SetNumber(kohi1);
        line.KohiFutanKingaku2->SetNumber(0);
    }

    // The same claim for every month: social insurance with one public expense.
    static std::unique_ptr<TZLRyoyohiSeikyuKanri> claimFor(int month, const char* kohi1 = "10",
                                                          const char* number = "06130012", const char* kind1 = "1")
    {
        auto c = std::make_unique<TZLRyoyohiSeikyuKanri>();
        // The key holds the claim month, one month after the service month: 201203 gives April
        // 2012 here and March 2012 in TaisyoNentuki below. The renewal tests rely on the two being
        // different, because a certificate looked up by the key's month would be the wrong one.
        c->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::incMonth(monthOf(month), 1));
        c->ZXOpenKey()->ZXRiyosyaID()->SetText(nursingtest::kRecipient);
        // The service month decides both the template and the writer in write().
        c->TaisyoNentuki->SetDate(monthOf(month));
        c->JigyosyoID->SetNumber(7);
        // Six digits on purpose for the layouts: U5 is expected as "123456" for March 2012 and as
        // "0123456" from April 2012 on.
        c->StationCd->SetText(QStringLiteral("123456"));
        c->Todofuken->SetText(QStringLiteral("13"));
        // Eight characters with the leading zero, while the insurer master holds the plain number
        // 6130012. The digits are printed one to a cell, so the zero has its own cell; cases that
        // pass "00123456" expect the first two cells to stay empty.
        c->HokensyaNo->SetText(QString::fromLatin1(number));
        c->KigoBango->SetText(QStringLiteral("記号１・番号２"));
        c->HokenSyurui1->SetText(QString::fromLatin1(kind1));
        c->HokenSyurui2->SetText(QStringLiteral("2"));
        c->HonninKazokuKbn->SetText(QStringLiteral("1"));
        // In the 2020 layout the values 3 and 6 are expected to ring the same place, BB7, and the
        // value 4 to ring AX8. The cases there change this field to check that.
        c->KyufuWariaiKbn->SetNumber(3);
        c->KohiFutanCD1->SetText(QString::fromLatin1(kohi1));
        c->Tokki->SetText(QStringLiteral("28区ウ"));
        // The blanks around the name are part of the test: the cells expect "1.肺炎" with neither of
        // them.
        c->Syusyobyo1->SetText(QStringLiteral(" 肺炎 "));
        c->Syusyobyo2->SetText(QStringLiteral("心不全"));
        c->Syusyobyo3->SetText(QStringLiteral("糖尿病"));
        // Expected as a fourth line under the three diseases in March 2012; from April 2012 the
        // same cell is expected to end with the third disease.
        c->SyusyobyoNaiyo->SetText(QStringLiteral("経過観察"));
        // Set as comma text, which makes two codes. The layouts from 2018 on are expected to show
        // them joined again as "05,43" in H24.
        c->GaitoSippeiCodeList->SetCommaText(u"05,43");
        c->KijyunKokujiSippeiUmu->SetText(QStringLiteral("2"));
        c->JinkoKokyukiUmu->SetValue(true);
        c->KikanKanyuUmu->SetValue(true);
        c->JyokusoUmu->SetValue(true);
        // Adding to a date counts days, so +1 on the first of the month is the 2nd: H31 shows 6月
        // 2日 for June 2020.
        c->HomonDate->FrDate()->SetDate(monthOf(month) + 1);
        // Two instruction periods: the 1st to the 15th (+14), and one from the 20th (+19) whose
        // end is left unset. The open end must print nothing, which is why N32 is expected empty
        // in March 2012 and the April 2012 text stops after 4月 20日.
        c->SijiKikan1->FrDate()->SetDate(monthOf(month));
        c->SijiKikan1->ToDate()->SetDate(monthOf(month) + 14);
        c->SijiKikan2->FrDate()->SetDate(monthOf(month) + 19);
        // Half past twelve counts as afternoon: the 2020 layout expects the ring at P32 and none
        // at N32, and the reverse for "0930".
        c->HomonSyuryoTime->SetTime(QStringLiteral("1230"));
        // State 5 goes with the free text set on the next line. The tests look for that text on
        // the printed page, so it has to be visible there and not merely present in the workbook.
        c->HomonSyuryoJyokyo->SetText(QStringLiteral("5"));
        c->HokaSyuryoNaiyo->SetText(QStringLiteral("入院のため終了"));
        c->HomonAdressKbn->SetValue(true);
        c->HomonAddress->SetText(QStringLiteral("東京都新宿区２－２"));
        // The special notes end up as numbered lines in one cell up to 2018 and in cells of their
        // own in 2020. Note 8 is expected from April 2016 on: March 2016 has "(5) 介護 " where April
        // has "(5) 介 " followed by "(8) 同一緊急 5日".
        c->Tokki1_Hoka_Umu->SetValue(true);
        c->Tokki1_Hoka_Naiyo->SetText(QStringLiteral("緑ステーション"));
        c->Tokki5_KaigoUmu->SetValue(true);
        c->Tokki8_DoituKinkyuUmu->SetValue(true);
        c->Tokki8_DoituKinkyuNaiyo->SetText(QStringLiteral("5日"));
        c->TokkiJiko->SetText(QStringLiteral("備考あり"));
        c->JituNissu_Hoken->SetNumber(8);
        c->JituNissu_Kohi1->SetNumber(8);
        // Insured total and public-expense total are equal here, and the cell for the second one
        // is then expected empty (D76, D91, AZ89). The ZeroTotals case makes them differ and
        // expects 80,000 there.
        c->GokeiHokenSeikyuKingaku->SetNumber(80000);
        c->GokeiKohiSeikyuKingaku1->SetNumber(80000);
        c->GokeiHokenFutanKingaku->SetNumber(24000);
        // A share of 0 is still printed as "0" for programme 10 in the layouts from April 2012 on,
        // but expected blank for programme 40, whose burden rate in the master is 0.
        c->Gokei_Kohi1FutanKingaku->SetNumber(0);
        // The first line has consistent figures: 5,550 times 4 is 22,200, of which 2,220 falls to
        // the public expense.
        detail(*c, "991010", 5550, 4, 22200, 2220);
        // Carries an amount without price or count. Its 3,000 is expected in a cell that moves
        // with the layout (AK39, AM52, then Q73) and no longer in Q73 from April 2018 on.
        detail(*c, "991320", 0, 0, 3000, 3000);
        detail(*c, "991685", 0, 0, 1500, 0);
        // This line and the next share one row of the form: prices 2,500 and 3,000 side by side,
        // the count 7 of the second, and the amounts added, 2,500 + 21,000 = 23,500, in Q72 or
        // Q74.
        detail(*c, "991302", 2500, 1, 2500, 0);
        detail(*c, "991310", 3000, 7, 21000, 0);
        return c;
    }

    // What one run of write() leaves to check, gathered from three sources: LibreOffice's reading
    // of the saved workbook (rows, ovals), the PDF of our renderer (pdf), and the workbook
    // reopened by our own code (rings, selected).
    struct Written {
        QList<QStringList> rows;
        office::testing::PdfLayout pdf;
        int ovals = 0;
        // Each oval as "cell+down+right" (offsets in whole points), as the workbook holds it.
        QStringList rings;
        // The cell the sheet opens on as the writer selected it; empty when it selected none.
        QString selected;
    };

    // Writes the claim into the shipped template with the writer of its month, then
    // reads it back with LibreOffice and prints it through our renderer.
    Written write(TZLRyoyohiSeikyuKanri& claim, const QString& name, const QString& mode = QString(),
                  const QString& shot = QString())
    {
        // Returned still empty when there is no writer or no workbook. This function returns a
        // value, so it can only use the non-fatal EXPECT checks; callers stop on their own by
        // asserting that the rows, or the PDF's words, are not empty.
        Written written;
        // One month, taken from the claim, chooses template and writer alike, so the two cannot
        // drift apart. Mode "2" asks for the copy receipt; any other mode, the empty default
        // included, asks for the statement.
        const int month = TZLRyoyohiMeisaiRep::MonthOf(*claim.TaisyoNentuki);
        const QString templateName = mode == QLatin1String("2") ? TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(month)
                                                                : TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(month);
        std::unique_ptr<TZLRyoyohiMeisaiRep> rep = nursingclaims::StatementWriterFor(month, mode == QLatin1String("2"));
        EXPECT_NE(rep, nullptr);
        if (!rep)
            return written;
        rep->Quiet = true;
        // Opening the template also fills it from the claim, so everything set on the writer has
        // to come before this call. The claim is handed over as a plain pointer and remains the
        // test's.
        rep->TemplateOpen(QDir(templateFolder()).filePath(templateName), work.path(), &claim);
        EXPECT_NE(rep->WorkBook(), nullptr) << templateName.toStdString();
        if (!rep->WorkBook())
            return written;
        // The name only has to be unique within one test, since every test has its own folder. A
        // test that writes several times passes different names, such as "copy", "statement" and
        // "copy-none".
        const QString xlsx = QDir(work.path()).filePath(name + QStringLiteral(".xlsx"));
        EXPECT_TRUE(rep->ExcelSaveAs(xlsx));
        const QString pdf = QDir(work.path()).filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(rep->ExcelSaveAsPdf(pdf));
        // The file is read from disk after saving, so the check covers what was really stored in
        // the workbook and not just the writer's state in memory.
        written.rows = office::testing::sheetAsRead(xlsx);
        written.pdf = office::testing::pdfLayout(pdf);
        const QString flat = office::testing::asFlatOpenDocument(xlsx);
        // LibreOffice reads our ovals as its shapes of the ellipse geometry.
        written.ovals = static_cast<int>(flat.count(QStringLiteral("draw:type=\"ooxml-ellipse\"")));
        QString error;
        // If the workbook cannot be opened again, nothing is reported here, but "selected" and
        // "rings" stay empty and the checks for A1 and for expected rings fail.
        if (const auto book = office::TemplateWorkbook::open(xlsx, error)) {
            const office::TemplateSheet& sheet = book->sheet(0);
            // The selected cell is taken over only when the sheet holds exactly one selection
            // element. With none or several the field stays empty and the comparison with A1
            // fails.
            if (sheet.worksheetXml().elementsByTagName(QStringLiteral("selection")).count() == 1)
                written.selected = office::cellName(sheet.selectedCell());
            // Rings are found by the shape name beginning with "Oval", and one without a place on
            // the sheet is left out. An entry such as "AM3+2+10" means 2 points below and 10
            // points right of the corner of AM3; rounding to whole points keeps tiny differences
            // from mattering.
            for (const QString& shape : sheet.shapeNames())
                if (shape.startsWith(QStringLiteral("Oval")))
                    if (const auto place = sheet.shapePlace(shape))
                        written.rings << QStringLiteral("%1+%2+%3")
                                             .arg(office::cellName(place->cell))
                                             .arg(qRound(place->topOffset))
                                             .arg(qRound(place->leftOffset));
        }
        if (!shot.isEmpty()) {
            QDir().mkpath(kShots);
            // Draws the PDF's pages as PNG files at 90 dpi for looking at by eye. The result is
            // not examined, so a machine without pdftoppm passes the tests just the same.
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), pdf, kShots + u'/' + shot});
        }
        return written;
    }

    // A new folder for each test, because GoogleTest builds a new fixture object each time. It is
    // removed with the fixture, together with the workbooks and PDFs written into it.
    QTemporaryDir work;
};

// Gives the text of a cell, or an empty string when the name is no address or lies outside the
// rows and columns read. An expected "" therefore also matches a cell beyond the read area, which
// is why the tests first assert that there are rows at all.
QString cell(const QList<QStringList>& rows, const QString& name)
{
    const auto address = office::parseCellAddress(name);
    if (!address || address->row >= rows.size() || address->column >= rows[address->row].size())
        return QString();
    // Carriage returns are dropped so that line breaks compare as plain "\n", as the expected
    // texts have them.
    return QString(rows[address->row][address->column]).remove(u'\r');
}

// The cells of one layout period, by what they show.
struct MonthCase {
    // Service month as year and month in one number, 201203 for March 2012. Together with the
    // three fields below it makes the test's name, so no two cases may agree in all four.
    int month;
    const char* kohi1;
    const char* number;
    const char* kind1;
    // The texts are UTF-8 and are compared whole, including every blank and line break.
    std::vector<std::pair<const char*, const char*>> cells; // a cell and its text ("" empty)
    // The entry is split at its first colon only, so "W66: (5) 介護 " looks in W66 for a text that
    // begins with a blank. Further colons would belong to the text.
    std::vector<const char*> contains;                        // a cell ":" and a piece of its text
    // The total over the sheet: 1 for the disease, 3 devices, 1 end time, 1 end state and 1 for
    // "991320" make 7; without the devices and the "991320" mark it is 3.
    int ovals;
};

// The months lie in pairs on both sides of a change: 201203 and 201204, 201403 and 201404, 201603
// and 201604, 201705 and 201805. A case with no cells still checks the ovals, the selected cell
// and the end state's text.
std::vector<MonthCase> monthCases()
{
    // Ovals: the designated disease, the three devices (not from April 2018 on), the end
    // time and the end state, the "991320" mark (not from April 2018 on).
    return {
        {201203, "10", "06130012", "1",
         {{"AA7", "0"}, {"AC7", "6"}, {"AE7", "1"}, {"AO7", "2"}, {"AR7", "8"}, {"AG10", "記号１・番号２"},
          {"U5", "123456"}, {"AI4", "1 社保"}, {"AM4", "2 2併"}, {"AQ4", "2 本人"}, {"E15", "山田 花子"},
          {"E17", "2 女"}, {"I17", "3 昭"}, {"K17", "15"}, {"M17", "05"}, {"O17", "06日生"},
          {"D24", "1.肺炎\n2.心不全\n3.糖尿病\n経過観察"}, {"AI24", "12  時  30  分"}, {"AQ20", "8"},
          {"D73", "80,000"}, {"D76", ""}, {"W73", "24,000"}, {"W76", ""}, {"I37", "5,550"}, {"M37", "4"},
          {"O37", "22,200"}, {"S37", "2,220"},
          {"F31", "平成  24  年  3  月  1  日"}, {"N31", "平成  24  年  3  月  15  日"}, {"F32", "平成  24  年  3  月  20  日"},
          {"N32", ""}, {"F34", ""}, {"AK39", "3,000"}, {"AQ39", "3,000"}, {"E10", "1"}, {"L10", "1"},
          {"O10", "1"}, {"U10", "7"}, {"M5", "平成  24  年  3  月分"}},
         {"Z15:１－１\n青空事業所\nTEL 03-1111-2222 Fax 03-1111-3333", "W66: (1) 他① 緑ステーション\n",
          "W66:  2  他② \n", "W66: (5) 介護 \n", "W66:\n備考あり"},
         7},
        {201204, "10", "06130012", "1",
         {{"AA7", "0"}, {"AC7", "6"}, {"AR7", "8"}, {"U5", "0123456"}, {"E17", "2 女"},
          {"D24", "1.肺炎\n2.心不全\n3.糖尿病"}, {"D89", "80,000"}, {"D91", ""}, {"Y88", "24,000"}, {"W91", "0"},
          {"L33", "5,550"}, {"Q33", "22,200"}, {"T33", "2,220"}, {"AM52", "3,000"}, {"AQ52", "3,000"},
          {"G30", "平成 24年 4月 1日～ 平成 24年 4月 15日 ／ 平成 24年 4月 20日"}, {"G31", ""}, {"Q73", ""},
          {"M5", "平成  24  年  4  月分"}},
         {"Z15:青空訪問看護ステーション\nTEL", "W83:備考あり\n (1) 他① 緑ステーション\n (5) 介護 "}, 7},
        {201403, "10", "06130012", "1",
         {{"AA7", "0"}, {"AC7", "6"}, {"AB15", ""}, {"AI24", "12  時  30  分"}, {"AK24", ""}}, {"Z15:青空訪問看護ステーション"}, 7},
        {201404, "10", "06130012", "1",
         {{"AA7", ""}, {"AC7", "0"}, {"AE7", "6"}, {"AT7", "8"}, {"AI10", "記号１・番号２"}, {"E16", "2 女"},
          {"E17", "東京都新宿区２－２"}, {"D24", "1.肺炎\n2.心不全\n3.糖尿病"}, {"AK24", "12  時  30  分"},
          {"W101", "0"}, {"D99", "80,000"}, {"AA98", "24,000"}, {"L35", "5,550"}, {"Q73", "3,000"},
          {"H72", "2,500"}, {"L72", "3,000"}, {"O72", "7"}, {"Q72", "23,500"}, {"T72", "0"}},
         {"AB15:青空訪問看護ステーション", "W91: (5) 介護 "}, 7},
        {201404, "40", "06130012", "1", {{"W101", ""}, {"AS22", "8"}}, {}, 7},
        {201603, "10", "06130012", "1", {}, {"W91: (5) 介護 "}, 7},
        {201604, "10", "06130012", "1", {}, {"W91: (5) 介 \n (8) 同一緊急 5日"}, 7},
        {201705, "10", "06130012", "1", {{"D24", "1.肺炎\n2.心不全\n3.糖尿病"}, {"E20", ""}, {"AO71", ""}, {"Q73", "3,000"}}, {}, 7},
        {201805, "10", "06130012", "1",
         {{"AC7", "0"}, {"E20", "1.肺炎\n2.心不全\n3.糖尿病"}, {"D24", ""}, {"H24", "05,43"}, {"AL25", "12  時  30  分"},
          {"L35", "5,550"}, {"Q73", ""}, {"Q75", ""}, {"AO71", "1,500"}, {"H74", "2,500"}, {"L74", "3,000"},
          {"O74", "7"}, {"Q74", "23,500"}, {"D100", "80,000"}, {"AA99", "24,000"}, {"W102", "0"}, {"AS20", "8"}},
         {"AB15:青空訪問看護ステーション", "W89: (5) 介 \n (8) 同一緊急 5日"}, 3},
        // A number beginning "00" leaves its first two cells; public expense alone
        // writes no insurer block.
        {201203, "10", "00123456", "1", {{"AA7", ""}, {"AC7", ""}, {"AE7", "1"}, {"AO7", "6"}, {"AR7", "8"}}, {}, 7},
        {201805, "10", "06130012", "3", {{"AC7", ""}, {"AE7", ""}, {"AI10", ""}, {"AT7", ""}, {"AK4", "2 公費"}}, {}, 3},
    };
}

// The parameter is a pair of database engine and case, so each case runs once on every engine the
// suite is instantiated for.
class StatementMonthTest : public zxtest::OnEngines<StatementHost, std::tuple<db::EngineKind, MonthCase>> {};

// Writes the claim of one case and checks the exact cells, then the partial texts, then the sheet
// as a whole. The label goes into each message because several cases share a month.
TEST_P(StatementMonthTest, TheStatementIsWrittenAtTheCellsOfItsPeriod)
{
    const MonthCase& c = std::get<1>(GetParam());
    auto claim = claimFor(c.month, c.kohi1, c.number, c.kind1);
    const std::string label = std::to_string(c.month) + "/" + c.kohi1 + "/" + c.number + "/" + c.kind1;
    // Two months out of the list also leave a picture, one of the oldest layout and one of the
    // 2018 one; the others pass an empty shot name.
    const Written written = write(*claim, QStringLiteral("m%1").arg(c.month),
                                  QString(), c.month == 201805 || c.month == 201203
                                                 ? QStringLiteral("statement-%1").arg(c.month) : QString());
    ASSERT_FALSE(written.rows.isEmpty()) << label;
    for (const auto& [name, text] : c.cells)
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << label << " " << name;
    for (const char* piece : c.contains) {
        const QString entry = QString::fromUtf8(piece);
        const QString name = entry.section(u':', 0, 0);
        const QString text = entry.section(u':', 1);
        EXPECT_TRUE(cell(written.rows, name).contains(text))
            << label << " " << name.toStdString() << ": " << cell(written.rows, name).toStdString();
    }
    EXPECT_EQ(written.ovals, c.ovals) << label;
    EXPECT_EQ(written.selected, QStringLiteral("A1")) << label;
    // The end state's text box is shown with its text.
    EXPECT_TRUE(written.pdf.first(QStringLiteral("入院のため終了")).has_value()) << label;
}

INSTANTIATE_TEST_SUITE_P(Months, StatementMonthTest, db::testing::casesOnEngines(::testing::ValuesIn(monthCases())),
                         db::testing::engineAndCaseName<MonthCase>([](const ::testing::TestParamInfo<MonthCase>& info) {
                             // Names the test by all four values, for example
                             // "201404_40_06130012_1". The month alone would not do, since 201203,
                             // 201404 and 201805 occur twice and GoogleTest requires unique names.
                             return std::to_string(info.param.month) + "_" + info.param.kohi1 + "_" +
                                    info.param.number + "_" + info.param.kind1;
                         }));

// Tests with their own claims instead of a table of cases. They locate things on the printed page
// by their position or compare several writes of one claim.
class StatementCalendarTest : public zxtest::OnEngines<StatementHost> {};

TEST_P(StatementCalendarTest, TheDaysOfTheMonthFromItsWeekdayWithTheMarksOfEachVisitOnOneSpot)
{
    // May 2018 begins on a Tuesday: day 1 is box 3, day 31 box 33. The 5th (a
    // Saturday) has the marks of IDs 3 and 7, the 9th (a Wednesday) ID 1 and an unknown ID.
    auto claim = claimFor(201805);
    // Setting "2" makes the writer take the marks from the ID list of each day; with "1", as in
    // the next test, it takes the single kind code.
    claim->HomonDateSetKbn->SetText(QStringLiteral("2"));
    claim->HoumonDateOf(ymd(2018, 5, 5))->HoumonKbnList->SetStrings({QStringLiteral("3"), QStringLiteral("7")});
    claim->HoumonDateOf(ymd(2018, 5, 9))->HoumonKbnList->SetStrings({QStringLiteral("1"), QStringLiteral("x")});
    const Written written = write(*claim, QStringLiteral("calendar"), QString(), QStringLiteral("calendar-201805"));
    const auto& pdf = written.pdf;
    ASSERT_FALSE(pdf.words.empty());
    // Every day box either shows its day or is hidden: the template's "00" never prints.
    for (const auto& word : pdf.words)
        EXPECT_NE(word.text, QStringLiteral("00"));
    // The weekday headings serve as rulers: a mark's column is judged by its distance from the
    // heading found on the same page, not by fixed coordinates.
    const auto saturday = pdf.first(QStringLiteral("土"));
    const auto wednesday = pdf.first(QStringLiteral("水"));
    const auto down = pdf.first(QStringLiteral("▽"));
    const auto building = pdf.first(QStringLiteral("建"));
    const auto circle = pdf.first(QStringLiteral("○"));
    // The positions below are read through these optionals, so a mark that was not printed has to
    // stop the test here.
    ASSERT_TRUE(saturday && wednesday && down && building && circle);
    // Exactly one of each: ID 3 gives the ▽ and ID 1 the ○, while the unknown ID "x" must add no
    // further mark.
    EXPECT_EQ(pdf.named(QStringLiteral("▽")).size(), 1u);
    EXPECT_EQ(pdf.named(QStringLiteral("○")).size(), 1u);
    // Both marks of the 5th have the same centre, up to 1.5 in each direction: the second is laid
    // over the first and not placed beside it.
    EXPECT_NEAR(down->box.center().x(), building->box.center().x(), 1.5);
    EXPECT_NEAR(down->box.center().y(), building->box.center().y(), 1.5);
    // The 5th sits in the Saturday column of the first week, the 9th under Wednesday
    // a week lower.
    EXPECT_NEAR(down->box.left(), saturday->box.left(), 4.0);
    EXPECT_GT(down->box.top(), saturday->box.top());
    EXPECT_NEAR(circle->box.left(), wednesday->box.left(), 4.0);
    EXPECT_GT(circle->box.top(), down->box.top() + 2);
}

TEST_P(StatementCalendarTest, OlderVisitKindsStackTheirMarksAndTheOlderLayoutStartsOnItsWeekday)
{
    // March 2012 begins on a Thursday; a visit of kind "E" on the 31st stacks ○ □ ▽.
    auto claim = claimFor(201203);
    // With the month starting on a Thursday, day 1 is box 5 and day 31 is box 35, the Saturday of
    // the fifth week. That is why the marks are looked for under 土.
    claim->HomonDateSetKbn->SetText(QStringLiteral("1"));
    claim->HoumonDateOf(ymd(2012, 3, 31))->HoumonKbn->SetText(QStringLiteral("E"));
    const Written written = write(*claim, QStringLiteral("older"));
    const auto& pdf = written.pdf;
    const auto saturday = pdf.first(QStringLiteral("土"));
    const auto circle = pdf.first(QStringLiteral("○"));
    const auto square = pdf.first(QStringLiteral("□"));
    const auto down = pdf.first(QStringLiteral("▽"));
    ASSERT_TRUE(saturday && circle && square && down);
    // The three marks of kind "E" stand at one height, and the ○ begins at the left edge of the
    // Saturday column.
    EXPECT_NEAR(circle->box.center().y(), square->box.center().y(), 1.5);
    EXPECT_NEAR(circle->box.center().y(), down->box.center().y(), 1.5);
    EXPECT_NEAR(circle->box.left(), saturday->box.left(), 4.0);
    for (const auto& word : pdf.words)
        EXPECT_NE(word.text, QStringLiteral("00"));
}

TEST_P(StatementCalendarTest, TheCopyStatementShowsOnlyTheSeparatelyClaimedPublicExpense)
{
    // The second public expense alone is claimed apart (programme 30).
    auto claim = claimFor(201805, "10");
    // Programme 30 is the one whose master row has the billing flag "2" and a claim number of its
    // own; programme 10 in the first place stays billed with the insurance. The copy must
    // therefore draw on the second set of figures.
    claim->KohiFutanCD2->SetText(QStringLiteral("30"));
    claim->JituNissu_Kohi2->SetNumber(6);
    claim->GokeiKohiSeikyuKingaku2->SetNumber(12000);
    claim->Gokei_Kohi2FutanKingaku->SetNumber(1200);
    // Mode "2" selects the copy's template and writer. The same claim object is used for three
    // writes in this test, so the change made before the third does not affect the first two.
    const Written copy = write(*claim, QStringLiteral("copy"), QStringLiteral("2"), QStringLiteral("copy-201805"));
    ASSERT_FALSE(copy.rows.isEmpty());
    // The separately claimed figures move into the main cells: 6 days in AS20, where the statement
    // has the insured days, and 12,000 in D100. Row 103 holds the numbers of programme 30's
    // certificate by digit: 21136013 gives "2", "1" and a last "3", and 2345678 gives "2" to "8".
    const std::pair<const char*, const char*> cells[] = {
        {"AS20", "6"},  {"AS22", ""}, {"D100", "12,000"}, {"AM103", "1,200"}, {"AA99", ""},  {"Q16", ""},
        {"E20", ""},    {"H24", ""},  {"W89", ""},        {"L35", ""},        {"H74", ""},   {"E10", ""},
        {"F103", "2"},  {"G103", "1"}, {"M103", "3"},     {"Q103", "2"},      {"W103", "8"}, {"E17", "東京都新宿区２－２"},
        {"AC7", "0"}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(cell(copy.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    // Only the end time's oval: no clinical or second-block marks.
    EXPECT_EQ(copy.ovals, 1);
    EXPECT_EQ(copy.selected, QStringLiteral("A1"));
    EXPECT_FALSE(copy.pdf.first(QStringLiteral("入院のため終了")).has_value());

    // The statement of the same claim leaves the separately claimed public expense out.
    const Written statement = write(*claim, QStringLiteral("statement"));
    // AS24 and D104 stay empty as cells of the second expense. With that expense on the claim, E10
    // and T35 are expected empty as well, while the line's full amount of 22,200 still stands in
    // Q35.
    EXPECT_EQ(cell(statement.rows, QStringLiteral("AS24")), QString());
    EXPECT_EQ(cell(statement.rows, QStringLiteral("D104")), QString());
    EXPECT_EQ(cell(statement.rows, QStringLiteral("E10")), QString());
    EXPECT_EQ(cell(statement.rows, QStringLiteral("T35")), QString()) << "public-expense cells not written";
    EXPECT_EQ(cell(statement.rows, QStringLiteral("Q35")), QStringLiteral("22,200"));

    // The copy's day count is not blanked: no days is "0", where the statement's own
    // insured days are blanked.
    claim->JituNissu_Kohi2->SetNumber(0);
    const Written none = write(*claim, QStringLiteral("copy-none"), QStringLiteral("2"));
    EXPECT_EQ(cell(none.rows, QStringLiteral("AS20")), QStringLiteral("0"));
}

TEST_P(StatementCalendarTest, ThePublicExpenseNumbersAreThoseOfTheCertificateOfTheServiceMonth)
{
    // Programme 40's certificate ended with the service month and was renewed with new
    // numbers from the claim month on: the statement of the service month carries the
    // numbers of the certificate the visits were made under, in every layout.
    int event = 10;
    // One month for the oldest layout and one for a later one. Both rounds run on the same
    // database, hence the running event number.
    for (const int month : {201203, 201705}) {
        SCOPED_TRACE(month);
        const rtl::TDateTime claimMonth = rtl::incMonth(monthOf(month), 1);
        // Removes the open-ended certificate from SetUp and, in the second round, the two of the
        // first, so that exactly the two saved next exist for the programme.
        host.run(QStringLiteral("delete from BASIC.RI医療公費 where 公費負担医療等ID = 40"));
        // One day before the claim month is the last day of the service month: for 201203 the old
        // certificate ends on 31 March 2012 and the new one starts on 1 April, with neither gap
        // nor overlap.
        certificate(event++, 40, QStringLiteral("51136011"), QStringLiteral("1111111"), ymd(2010, 1, 1), claimMonth - 1);
        certificate(event++, 40, QStringLiteral("51136099"), QStringLiteral("9999999"), claimMonth);
        auto claim = claimFor(month, "40");
        const Written written = write(*claim, QStringLiteral("renewed-%1").arg(month));
        ASSERT_FALSE(written.rows.isEmpty());
        // The payer number in E10 to L10, the recipient number in O10 to U10.
        EXPECT_EQ(cell(written.rows, QStringLiteral("E10")), QStringLiteral("5"));
        // The last two payer digits tell the certificates apart: 51136011 ends in 1 and 1, its
        // successor 51136099 in 9 and 9. The first digit is 5 in both and would not show a mix-up.
        EXPECT_EQ(cell(written.rows, QStringLiteral("K10")), QStringLiteral("1"));
        EXPECT_EQ(cell(written.rows, QStringLiteral("L10")), QStringLiteral("1"));
        EXPECT_EQ(cell(written.rows, QStringLiteral("O10")), QStringLiteral("1"));
        EXPECT_EQ(cell(written.rows, QStringLiteral("U10")), QStringLiteral("1"));
    }
}

// Runs each test of the suite once for every engine testEngines() yields.
INSTANTIATE_TEST_SUITE_P(Engines, StatementCalendarTest, db::testing::testEngines(), db::testing::engineTestName);

// --- The 2020 layout --------------------------------------------------------------------

// A case of the 2020 statement: what is changed on the June 2020 claim, cells and their
// texts, rings that must be there and rings that must not.
struct R02Case {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Applied to the claim after claimFor() and before writing, so a case states only what differs
    // from the ordinary claim.
    std::function<void(TZLRyoyohiSeikyuKanri&)> change;
    std::vector<std::pair<const char*, const char*>> cells;
    // Rings in the form write() collects them: cell, points down, points right. A ring moved by a
    // full point or more no longer matches.
    std::vector<const char*> rings;
    std::vector<const char*> noRings;
    // For text that sits in shapes and so cannot be read from a cell. It is empty by default,
    // which lets most cases leave it out.
    std::vector<const char16_t*> pdfWords = {}; // words the rendered page shows
};

std::vector<R02Case> r02Cases()
{
    // The ordinary claim, unchanged. It has the fullest list of cells and rings, and the other
    // cases check mainly what their change moves or removes.
    const auto none = [](TZLRyoyohiSeikyuKanri&) {};
    return {
        {"Ordinary", none,
         {{"M5", "令和  02  年  6  月分"}, {"U5", "0123456"}, {"R5", "13"}, {"AG7", "0"}, {"AI7", "6"}, {"AU7", "2"},
          {"AK10", "記号１・番号２"}, {"E15", "山田 花子"}, {"N16", "15"}, {"P16", "05"}, {"R16", "06"},
          {"T16", "28区ウ"}, {"E17", "東京都新宿区２－２"}, {"E20", "1.肺炎"}, {"E21", "2.心不全"}, {"E22", "3.糖尿病"},
          {"H24", "05,43"}, {"AC20", "令和 02年 6月 1日～令和 02年 6月 15日"}, {"AN20", "令和 02年 6月 20日"},
          {"H31", "令和 02年 6月 2日"}, {"AZ20", "8"}, {"AZ22", "8"}, {"AZ87", "80,000"}, {"AZ89", ""},
          {"AZ99", "24,000"}, {"AZ103", "0"}, {"F10", "1"}, {"G10", "2"}, {"M10", "1"}, {"R10", "1"}, {"X10", "7"},
          {"AX61", "緑ステーション"}, {"AX76", "5日"}, {"R32", "12  時  30  分"}},
         {"AM3+2+10", "AU4+2+10", "AY3+2+5", "BB7+2+12", "G16+2+10", "K16+2+0", "M23+3+0", "H34+3+0", "AX60+3+0",
          "AX73+3+0", "AX75+3+0", "P32+0+0"},
         {"S23+3+0", "N32+0+3"}},
        // Public expense alone: no insurer number, symbol or rate ring.
        {"PublicExpenseOnly", [](TZLRyoyohiSeikyuKanri& c) { c.HokenSyurui1->SetText(QStringLiteral("3")); },
         {{"AG7", ""}, {"AI7", ""}, {"AU7", ""}, {"AK10", ""}},
         {"AM5+2+10"},
         {"BB7+2+12", "AM3+2+10"}},
        {"LeadingZeros", [](TZLRyoyohiSeikyuKanri& c) { c.HokensyaNo->SetText(QStringLiteral("00123456")); },
         {{"AG7", ""}, {"AI7", ""}, {"AK7", "1"}, {"AM7", "2"}, {"AO7", "3"}, {"AQ7", "4"}, {"AS7", "5"}, {"AU7", "6"}},
         {}, {}},
        {"RateSixAsThree", [](TZLRyoyohiSeikyuKanri& c) { c.KyufuWariaiKbn->SetNumber(6); }, {}, {"BB7+2+12"}, {}},
        // The reduction shape shows its amount; the death place's shape its text.
        {"ReductionAndDeath",
         [](TZLRyoyohiSeikyuKanri& c) {
             // Expected with separators as "1,234,567". It is written into a shape, so it is
             // looked for on the printed page and not in a cell.
             c.GengakuMenjyoValue->SetNumber(1234567);
             c.GengakuTaniKbn->SetText(QStringLiteral("2"));
             c.MenjyoYuyoKbn->SetText(QStringLiteral("1"));
             c.SiboDate->SetDate(ymd(2020, 6, 28));
             // A morning time: the ring is expected at N35 and not at P35, the same split as for
             // the end time in row 32.
             c.SiboTime->SetTime(QStringLiteral("0715"));
             // Goes with the free text on the next line, which the case expects to find printed.
             c.SiboBasyoKbn->SetText(QStringLiteral("5"));
             c.SiboHokaBasyo->SetText(QStringLiteral("搬送先"));
         },
         {{"H35", "令和 02年 6月 28日"}, {"Q35", "07  時  15  分"}},
         // 17 points right of BC101 lies 4 points into BD101.
         {"BD101+3+4", "AZ102+2+10", "N35+0+3", "P36+2+3"},
         {"P35+0+0"},
         {u"1,234,567", u"搬送先"}},
        {"RateSeven", [](TZLRyoyohiSeikyuKanri& c) { c.KyufuWariaiKbn->SetNumber(4); }, {}, {"AX8+2+12"}, {"BB7+2+12"}},
        {"MorningEnd", [](TZLRyoyohiSeikyuKanri& c) { c.HomonSyuryoTime->SetTime(QStringLiteral("0930")); },
         {{"R32", "09  時  30  分"}}, {"N32+0+3"}, {"P32+0+0"}},
        {"ZeroTotals",
         [](TZLRyoyohiSeikyuKanri& c) {
             // Zero is handled differently in the two places: zero insured days leave AZ20 blank,
             // while a zero insured total prints "0" in AZ87. The public total no longer equals
             // it, so AZ89 now shows 80,000.
             c.JituNissu_Hoken->SetNumber(0);
             c.GokeiHokenSeikyuKingaku->SetNumber(0);
         },
         {{"AZ20", ""}, {"AZ87", "0"}, {"AZ89", "80,000"}}, {}, {}},
        // A payer whose burden rate is 0 shows no zero share.
        {"RateZeroPayer", [](TZLRyoyohiSeikyuKanri& c) { c.KohiFutanCD1->SetText(QStringLiteral("40")); },
         {{"AZ103", ""}, {"F10", "1"}, {"G10", "9"}}, {}, {}},
    };
}

// The cases of the 2020 layout, each run on every engine.
class StatementR02Test : public zxtest::OnEngines<StatementHost, std::tuple<db::EngineKind, R02Case>> {};

// Applies the case's change to the June 2020 claim, writes it and compares cells, rings and
// printed words.
TEST_P(StatementR02Test, TheStatementIsWrittenAtItsCellsWithItsRings)
{
    const R02Case& c = std::get<1>(GetParam());
    auto claim = claimFor(202006);
    c.change(*claim);
    const bool shot = std::string(c.name) == "Ordinary";
    const Written written = write(*claim, QString::fromLatin1(c.name), QString(),
                                  shot ? QStringLiteral("statement-202006") : QString());
    ASSERT_FALSE(written.rows.isEmpty());
    for (const auto& [name, text] : c.cells)
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    // Only membership counts, not order. On failure the rings found are listed, which shows at
    // once where a displaced one has gone.
    for (const char* ring : c.rings)
        EXPECT_TRUE(written.rings.contains(QString::fromLatin1(ring))) << ring << ": " << written.rings.join(u' ').toStdString();
    for (const char* ring : c.noRings)
        EXPECT_FALSE(written.rings.contains(QString::fromLatin1(ring))) << ring;
    // Two independent counts have to agree: shapes named as ovals in the workbook and ellipses
    // LibreOffice recognises. A ring saved in a form LibreOffice cannot read would break the
    // equality.
    EXPECT_EQ(written.ovals, written.rings.size()) << "LibreOffice reads every ring";
    for (const char16_t* word : c.pdfWords)
        EXPECT_TRUE(written.pdf.first(QString::fromUtf16(word)).has_value()) << QString::fromUtf16(word).toStdString();
    // The end state's shape is shown with its text, the reduction shape is shown.
    EXPECT_TRUE(written.pdf.first(QStringLiteral("入院のため終了")).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, StatementR02Test, db::testing::casesOnEngines(::testing::ValuesIn(r02Cases())),
                         db::testing::engineAndCaseName<R02Case>([](const ::testing::TestParamInfo<R02Case>& info) {
                             return std::string(info.param.name);
                         }));

// The 2020 layout lists the visits by day instead of in a weekday grid: day d is row 27 + d, so
// the 3rd is row 30 and the 30th row 57, with a column for each mark.
class StatementR02CalendarTest : public zxtest::OnEngines<StatementHost> {
protected:
    // Adds a visit in June 2020, and always a new entry, so calling it twice for one day gives two
    // visits on that day. Both the kind and the marks are stored; the claim's HomonDateSetKbn
    // settles which of them is printed.
    static void visit(TZLRyoyohiSeikyuKanri& claim, int day, const QString& kind, const QStringList& marks = {})
    {
        auto& entry = *zx::zx_cast<TZLHoumonDateInfo>(claim.HoumonDateInfoList->ZXAdd());
        entry.SetHoumonDate(ymd(2020, 6, day));
        entry.HoumonKbn->SetText(kind);
        entry.HoumonKbnList->SetStrings(marks);
    }
};

TEST_P(StatementR02CalendarTest, KindCodesPutTheirMarksInTheColumnsOfTheDaysRow)
{
    auto claim = claimFor(202006);
    claim->HomonDateSetKbn->SetText(QStringLiteral("1"));
    // Two visits on one day have to meet in one row: kind 2 puts △ in AZ30 and kind 5 puts ▽ in
    // BB30, without either removing the other.
    visit(*claim, 3, QStringLiteral("2"));
    visit(*claim, 3, QStringLiteral("5"));
    visit(*claim, 4, QStringLiteral("1"));
    visit(*claim, 30, QStringLiteral("E"));
    const Written written = write(*claim, QStringLiteral("kinds"));
    ASSERT_FALSE(written.rows.isEmpty());
    // Kind "E" fills three columns of row 57. Row 58 would be day 31, which June lacks, and row 29
    // is the 2nd, a day without a visit; both must stay empty.
    const std::pair<const char*, const char16_t*> cells[] = {
        {"AZ30", u"△"}, {"BB30", u"▽"}, {"AY30", u""}, {"AY31", u"\u3007"}, {"AZ31", u""},
        {"AY57", u"\u3007"}, {"BA57", u"□"}, {"BB57", u"▽"}, {"AY58", u""}, {"BB58", u""}, {"AY29", u""}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(name)), QString::fromUtf16(text)) << name;
}

TEST_P(StatementR02CalendarTest, MarksOfTheMasterGoToTheirColumnsAndBuildingAndEmergencyToTheirOwn)
{
    auto claim = claimFor(202006);
    claim->HomonDateSetKbn->SetText(QStringLiteral("2"));
    visit(*claim, 10, QString(), {QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("8")});
    // Given out of order and with an unknown ID: 3 goes to BB and 2 to AZ whatever their order,
    // and "x" leaves no trace.
    visit(*claim, 11, QString(), {QStringLiteral("3"), QStringLiteral("x"), QStringLiteral("2")});
    const Written written = write(*claim, QStringLiteral("marks"));
    ASSERT_FALSE(written.rows.isEmpty());
    // The circle here is U+25CB, whereas the kind codes of the test above print U+3007. The two
    // look alike but are different characters, so the expected texts are spelled by code.
    const std::pair<const char*, const char16_t*> cells[] = {
        {"AY37", u"\u25CB"}, {"BC37", u"\u25CB"}, {"BD37", u"\u25CB"}, {"BB38", u"▽"}, {"AZ38", u"△"},
        {"AY38", u""}, {"BC38", u""}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(name)), QString::fromUtf16(text)) << name;
}

TEST_P(StatementR02CalendarTest, ServiceLinesWithAlternativesZerosAndTheCombinedRow)
{
    auto claim = claimFor(202006);
    // Drops the lines claimFor() added, so that every amount expected below comes from the lines
    // of this test.
    claim->RyoyohiMeisaiList->Clear();
    detail(*claim, "991010", 5550, 1, 5550);
    detail(*claim, "991080", 0, 0, 0);
    // A line whose price and count are not shown: L100 and O100 stay empty although 800 and 2 are
    // given, and just the amount and the public share of 1,600 appear.
    detail(*claim, "991340", 800, 2, 1600, 1600);
    detail(*claim, "991685", 1500, 1, 1500);
    // Combined with the next line in row 98: 5,000 + 21,000 = 26,000 and the public share 500 + 0
    // = 500. The count shown is the 7 of the second line; the 2 of this one appears in no checked
    // cell.
    detail(*claim, "991302", 2500, 2, 5000, 500);
    detail(*claim, "991310", 3000, 7, 21000);
    const Written written = write(*claim, QStringLiteral("lines"));
    ASSERT_FALSE(written.rows.isEmpty());
    const std::pair<const char*, const char*> cells[] = {
        {"L38", "5,550"}, {"O38", "1"}, {"Q38", "5,550"}, {"T38", "0"}, {"Q72", ""}, {"T72", ""},
        {"L100", ""}, {"O100", ""}, {"Q100", "1,600"}, {"T100", "1,600"}, {"AI71", "1,500"}, {"AN71", "1"},
        {"AP71", "1,500"}, {"AT71", "0"}, {"I98", "2,500"}, {"L98", "3,000"}, {"O98", "7"}, {"Q98", "26,000"},
        {"T98", "500"}, {"Q39", ""}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
}

TEST_P(StatementR02CalendarTest, TheCopyReceiptHoldsOnlyTheSeparatelyClaimedExpenseAndNoClinicalBlock)
{
    // The second public expense alone is claimed apart (programme 30).
    auto claim = claimFor(202006, "10");
    // The same arrangement as in the 2018 copy test, programme 10 with the insurance and 30 apart,
    // now with a visit on the 5th as well.
    claim->KohiFutanCD2->SetText(QStringLiteral("30"));
    claim->JituNissu_Kohi2->SetNumber(6);
    claim->GokeiKohiSeikyuKingaku2->SetNumber(12000);
    claim->Gokei_Kohi2FutanKingaku->SetNumber(1200);
    claim->HomonDateSetKbn->SetText(QStringLiteral("1"));
    claim->HoumonDateOf(ymd(2020, 6, 5))->HoumonKbn->SetText(QStringLiteral("2"));
    const Written copy = write(*claim, QStringLiteral("copyR02"), QStringLiteral("2"), QStringLiteral("copy-202006"));
    ASSERT_FALSE(copy.rows.isEmpty());
    // The days, total and share of the second expense take the main cells, while the service lines
    // and clinical cells are blank. The calendar and the end time remain: the visit of the 5th is
    // the △ in row 27 + 5 = 32.
    const std::pair<const char*, const char*> cells[] = {
        {"AZ20", "6"}, {"AZ22", ""}, {"AZ87", "12,000"}, {"AU109", "1,200"}, {"AZ99", ""}, {"T16", ""},
        {"E20", ""}, {"H24", ""}, {"AX61", ""}, {"L38", ""}, {"Q38", ""}, {"F10", ""}, {"F109", ""}, {"Q109", ""},
        {"AZ32", "△"}, {"R32", "12  時  30  分"}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(cell(copy.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    // Compared by the start of the entry, so a ring anchored in these cells is caught whatever its
    // offset.
    for (const QString& ring : copy.rings)
        EXPECT_FALSE(ring.startsWith(QStringLiteral("M23")) || ring.startsWith(QStringLiteral("H34")) ||
                     ring.startsWith(QStringLiteral("AX")))
            << ring.toStdString();
    EXPECT_FALSE(copy.pdf.first(QStringLiteral("入院のため終了")).has_value());

    // The statement of the same claim leaves the separately claimed expense's cells alone.
    const Written statement = write(*claim, QStringLiteral("statementR02"));
    // Besides the second expense's cells, F10 and T38 are expected empty too, while the insured
    // amounts 22,200 and 80,000 stay.
    const std::pair<const char*, const char*> statementCells[] = {
        {"AZ22", ""}, {"BC22", ""}, {"AZ91", ""}, {"F10", ""}, {"F12", ""}, {"T38", ""}, {"Q38", "22,200"},
        {"AZ87", "80,000"}};
    for (const auto& [name, text] : statementCells)
        EXPECT_EQ(cell(statement.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
}

// A programme's certificate renewed on the first day of the claim month: the statement
// of the service month carries the payer and recipient numbers of the certificate in
// force in that month, not those of its successor, in each layout.
TEST_P(StatementR02CalendarTest, ThePublicExpenseNumbersAreThoseOfTheCertificateOfTheServiceMonth)
{
    // One month for each of three layouts. In 2020 the digits of the numbers start at other
    // columns, so the cells to look at are part of the case.
    const struct {
        int month;
        const char *payerFirst, *payerLast, *receiverFirst, *receiverLast;
    } cases[] = {
        {202006, "F10", "M10", "R10", "X10"},
        {201906, "E10", "L10", "O10", "U10"},
        {201106, "E10", "L10", "O10", "U10"},
    };
    int eventID = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const rtl::TDateTime claimMonth = rtl::incMonth(monthOf(c.month), 1);
        // Programme 20: the old certificate ends with the service month, the new one
        // starts with the claim month.
        const auto save = [&](rtl::TDateTime from, rtl::TDateTime to, const char* payer, const char* receiver) {
            // Programme 20 has no certificate from SetUp, so the two saved here are its only ones.
            // The assertion ends just this lambda.
            TZLIryoRiyosyaKouhi kouhi;
            eventKeyOf(*kouhi.ZXOpenKey(), eventID++);
            kouhi.KouhiFutanID->SetNumber(20);
            kouhi.TekiyoKikan->FrDate()->SetDate(from);
            if (to != 0)
                kouhi.TekiyoKikan->ToDate()->SetDate(to);
            kouhi.KohiFutansyaNum->SetText(QString::fromLatin1(payer));
            kouhi.KohiJyukyusyaNum->SetText(QString::fromLatin1(receiver));
            ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
        };
        // For June 2020 the old certificate runs from 1 December 2019 to 30 June 2020 and the new
        // one from 1 July. The numbers differ in their last digits, 4 against 5 and 9 against 8,
        // so the cells checked below reveal which one was used.
        save(rtl::incMonth(monthOf(c.month), -6), claimMonth - 1, "54136014", "1111119");
        save(claimMonth, 0, "54136025", "2222228");
        auto claim = claimFor(c.month, "20");
        const Written written = write(*claim, QStringLiteral("renewed%1").arg(c.month));
        ASSERT_FALSE(written.rows.isEmpty());
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(c.payerFirst)), QStringLiteral("5"));
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(c.payerLast)), QStringLiteral("4"));
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(c.receiverFirst)), QStringLiteral("1"));
        EXPECT_EQ(cell(written.rows, QString::fromLatin1(c.receiverLast)), QStringLiteral("9"));
        // Leaves no certificate of the programme behind, so the next round's month meets only its
        // own two.
        host.run(QStringLiteral("delete from BASIC.RI医療公費 where 公費負担医療等ID = 20"));
    }
}

// Needs no database: it checks only which writer the factory makes, at the months where the layout
// changes, and the print kind it sets on it.
TEST(StatementWriters, TheWriterOfEachServiceMonthAndPrintKind)
{
    struct Case {
        int month;
        bool copy;
        const char* writer; // "R02", "H24", "base" or "" for none
    };
    // The limits are April 2020 and April 2012, each tested with a month on either side or at the
    // limit. Before April 2012 there is no copy writer, and the factory returns null.
    const Case cases[] = {{202004, false, "R02"}, {202004, true, "R02"}, {202003, false, "H24"}, {201204, true, "H24"},
                          {201203, false, "base"}, {201203, true, ""}};
    for (const Case& c : cases) {
        const auto writer = nursingclaims::StatementWriterFor(c.month, c.copy);
        // A dynamic_cast also succeeds for a base class, so the newer layouts are asked for first;
        // a parent tested earlier would hide its descendants. Null gives "", and a writer of an
        // unexpected type gives "?".
        const std::string kind = !writer ? ""
                                 : dynamic_cast<TZLRyoyohiMeisaiExcelRep_R02*>(writer.get()) ? "R02"
                                 : dynamic_cast<TZLRyoyohiMeisaiExcelRep_H24*>(writer.get()) ? "H24"
                                 : dynamic_cast<TZLRyoyohiMeisaiExcelRep*>(writer.get())     ? "base"
                                                                                              : "?";
        EXPECT_EQ(kind, c.writer) << c.month << " " << c.copy;
        if (auto* r02 = dynamic_cast<TZLRyoyohiMeisaiExcelRep_R02*>(writer.get())) {
            // The factory itself sets the print kind, which is why write() never has to pass its
            // mode on to the writer. The 2012 writer keeps the same value as a plain string in
            // Mode.
            EXPECT_EQ(r02->PrintKbn->Text(), c.copy ? QStringLiteral("2") : QStringLiteral("1"));
        }
        if (auto* h24 = dynamic_cast<TZLRyoyohiMeisaiExcelRep_H24*>(writer.get())) {
            EXPECT_EQ(h24->Mode, c.copy ? QStringLiteral("2") : QStringLiteral("1"));
        }
    }
}

TEST(IryoCommonRoutine, InsuranceKindNames)
{
    const std::pair<const char*, const char16_t*> cases[] = {
        {"1", u"社保"}, {"2", u"国保"}, {"3", u"公費単独"}, {"4", u"後期"}, {"5", u"退職者"}, {"6", u""}, {"", u""}};
    for (const auto& [code, name] : cases) {
        // The text starts with a value that no case expects. For the codes "6" and "" this shows
        // that the routine really clears the text and does not simply leave it alone.
        QString text = QStringLiteral("before");
        TZLIryoCommonRoutine::GetHokenSyuruiName(QString::fromLatin1(code), text);
        EXPECT_EQ(text, QString::fromUtf16(name)) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementR02CalendarTest, db::testing::testEngines(), db::testing::engineTestName);

// The statements of a print run share the run's reads: each office and the public-expense
// programmes are read once for the run, and every statement is written, part by part, as
// a writer on its own writes it: nothing of one statement's office stays for the next.
class StatementRunReadsTest : public zxtest::OnEngines<StatementHost> {
protected:
    // Adds a second office so that a run can switch between two. Its names begin with 若葉 and those
    // of office 7 with 青空, which lets the test recognise an office by searching the saved texts.
    void SetUp() override
    {
        StatementHost::SetUp();
        if (IsSkipped())
            return;
        // Office 8 with its nursing station (organisation 81).
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 郵便番号, ＴＥＬ, 住所１) "
                                "values (8, '若葉事業所', '160-0002', '03-2222-3333', '東京都中野区')"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, ステーション名) "
                                "values (81, 4910, 8, '若葉訪問看護ステーション')"));
    }

    // The sheet, its shapes and its shared texts as the saved workbook holds them.
    QStringList parts(TZLRyoyohiMeisaiRep& rep, TZLRyoyohiSeikyuKanri& claim, const QString& templateName, const QString& name)
    {
        // Fills and saves the form with the given writer and returns three parts of the workbook
        // as text, always in the order cells, shapes, shared texts. Comparing them whole catches a
        // difference anywhere on the sheet, not just in selected cells. Without a drawing the
        // second entry is empty.
        rep.Quiet = true;
        rep.TemplateOpen(QDir(templateFolder()).filePath(templateName), work.path(), &claim);
        const QString xlsx = QDir(work.path()).filePath(name + QStringLiteral(".xlsx"));
        EXPECT_TRUE(rep.WorkBook() != nullptr && rep.ExcelSaveAs(xlsx)) << name.toStdString();
        QString error;
        const auto book = office::TemplateWorkbook::open(xlsx, error);
        if (!book) {
            ADD_FAILURE() << error.toStdString();
            return {};
        }
        const office::TemplateSheet& sheet = book->sheet(0);
        return {sheet.worksheetXml().toString(), sheet.drawingXml() ? sheet.drawingXml()->toString() : QString(),
                QString::fromUtf8(book->partBytes(QStringLiteral("xl/sharedStrings.xml")))};
    }
};

TEST_P(StatementRunReadsTest, TheRunReadsEachOfficeAndTheProgrammesOnceAndWritesEveryStatementAsOnItsOwn)
{
    struct Sheet {
        int month;
        const char* kohi1;
        int office;  // 0: none
        bool copy;
    };
    // The three layouts, two offices and one claim without its office between them, and a
    // copy receipt of a programme claimed apart.
    const Sheet sheets[] = {{201203, "10", 7, false}, {201404, "40", 8, false}, {202004, "40", 0, false},
                            {202004, "10", 7, false}, {202004, "30", 8, true}, {201404, "10", 7, false}};
    // Built once and used by both passes, so a difference between the results can only come from
    // the writers and their reads.
    std::vector<std::unique_ptr<TZLRyoyohiSeikyuKanri>> claims;
    for (const Sheet& sheet : sheets) {
        claims.push_back(claimFor(sheet.month, sheet.kohi1));
        if (sheet.office == 0)
            claims.back()->JigyosyoID->Clear();
        else
            claims.back()->JigyosyoID->SetNumber(sheet.office);
    }
    const auto templateOf = [](const Sheet& sheet) {
        return sheet.copy ? TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(sheet.month)
                          : TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(sheet.month);
    };
    QStringList statements;
    // Records each SQL statement the database runs from here on. The hook refers to the local
    // list, so it is taken off again at the end of the test.
    host.database().setStatementHook([&](const QString& sql) { statements << sql; });
    // Reads are counted by a piece of their SQL text. Rewording that query in the product code
    // changes the count even if it runs as often as before.
    const auto officeReads = [&] { return statements.filter(QStringLiteral("from BASIC.事業所マスタ a where a.事業所ＣＤ")).size(); };
    const auto programmeReads = [&] { return statements.filter(QStringLiteral("from BASIC.M医療公費 a where a.適用開始日 = (select max")).size(); };

    std::vector<QStringList> alone;
    for (std::size_t index = 0; index < claims.size(); ++index) {
        const Sheet& sheet = sheets[index];
        auto rep = nursingclaims::StatementWriterFor(sheet.month, sheet.copy);
        ASSERT_NE(rep, nullptr);
        alone.push_back(parts(*rep, *claims[index], templateOf(sheet), QStringLiteral("alone%1").arg(index)));
    }
    // On their own, each writer reads the office it names; those of 2012 on the programmes.
    EXPECT_EQ(officeReads(), 5);
    // The March 2012 statement does not read the programmes, which leaves five of the six sheets.
    // The office count is also five, but there it is the third sheet that drops out, having no
    // office.
    EXPECT_EQ(programmeReads(), 5);

    // Forgets the first pass, so the counts below belong to the shared run alone.
    statements.clear();
    // Outlives every writer of the loop, since each is only given a pointer to it.
    nursingclaims::StatementRunReads reads;
    for (std::size_t index = 0; index < claims.size(); ++index) {
        const Sheet& sheet = sheets[index];
        SCOPED_TRACE(index);
        auto rep = nursingclaims::StatementWriterFor(sheet.month, sheet.copy);
        ASSERT_NE(rep, nullptr);
        // Has to come before parts(), because opening the template there already makes the writer
        // read.
        rep->SetRunReads(&reads);
        const QStringList shared = parts(*rep, *claims[index], templateOf(sheet), QStringLiteral("shared%1").arg(index));
        ASSERT_EQ(shared.size(), 3);
        // Compared with the result of the writer that worked on its own; sharing the reads may
        // save queries but must not change a single character.
        EXPECT_EQ(shared[0], alone[index][0]) << "the cells";
        EXPECT_EQ(shared[1], alone[index][1]) << "the shapes";
        EXPECT_EQ(shared[2], alone[index][2]) << "the texts";
        // Each statement names its own office's station, or none.
        const QString written = shared.join(QLatin1Char('\n'));
        // The third sheet has no office and must contain neither name, although both offices were
        // read just before it. A value left over from an earlier statement would show here.
        EXPECT_EQ(written.contains(QStringLiteral("青空")), sheet.office == 7);
        EXPECT_EQ(written.contains(QStringLiteral("若葉")), sheet.office == 8);
    }
    // Office 7 is used by three sheets and office 8 by two, yet each is read once: two reads in
    // place of five, and one read of the programmes in place of five.
    EXPECT_EQ(officeReads(), 2);
    EXPECT_EQ(programmeReads(), 1);
    host.database().setStatementHook({});
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementRunReadsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
