// The summary sheets of Fukuoka, Aichi and Nagasaki, the Fukuoka welfare-medical claim
// form and a registered report template, written and read back: merged insurers, the row
// limit, the categories each column sums, the counts of the month's claims and
// certificates, and the defined names a registered template is filled through.

#include "modules/nursing/claims/ZLKangoReportExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/claims/ZLRyoyohiSokatuhyoExcelRep.h"
#include "modules/nursing/claims/tests/forms/FormWriting.h"
#include "modules/nursing/claims/tests/forms/FormsFixture.h"
#include "modules/nursing/common/ZLKangoReport.h"

#include "framework/core/ZXBinaryTypes.h"

#include "platform/office/tests/TemplateFixtures.h"
#include "platform/os/InstallationHome.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace formstest;

// A line of a form model: kind 1 insurance, 2 public expense.
struct Line {
    // Aggregate order matters because the tests fill this with brace lists. `{1, 10, 2, 20000,
    // 6000}` is an insurance line of category 10 with count 2 and amounts 20000 and 6000. `law`
    // and `nissu` sit last with defaults, so the summary tests can leave them out; the welfare
    // test gives both, as in `"81", 5`.
    int kind, kubun;
    int kensu, kingaku1, kingaku2;
    const char* law = "";
    int nissu = 0;
};

// Base fixture for the written forms. A test fills `set` through addForm and `view` through
// addClaim, hands both to a writer, and compares the cells read back through expectCells.
class SummaryHost : public FormsHost {
protected:
    explicit SummaryHost(db::EngineKind engine) : FormsHost(engine) {}

    void SetUp() override
    {
        FormsHost::SetUp();
        // A skip raised in the base SetUp ends just that function, so the flag has to be tested
        // again here before any more work is done.
        if (IsSkipped())
            return;
        // The key month is June 2018 while the forms below are for May 2018. The sheets print May,
        // the month before the key, and the empty Nagasaki sheet shows this holds even when there
        // is no form to read a month from.
        set.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(201806));
    }

    // Adds one form to `set` with fixed station data, so tests differ in form kind, insurer and
    // lines. The returned reference points at the form held in the list, which lets the welfare
    // test pass it to the writer and later clear its month.
    TZLRyoyohiSeikyusyoYoshiki& addForm(int AYoshiki, const QString& ANumber, const QString& AName,
                                        const std::vector<Line>& ALines)
    {
        auto& form = *zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(set.RyoyohiSeikyusyoYoshikiList->ZXAdd());
        form.YoshikiNo->SetNumber(AYoshiki);
        form.TaisyoNentuki->SetDate(monthOf(201805));
        form.HokensyaNo->SetText(ANumber);
        form.HokensyaName->SetText(AName);
        // Six digits on purpose: the sheets show the code with seven, as 0123456, so the
        // expectations also cover the leading zero.
        form.StationCd->SetText(QStringLiteral("123456"));
        form.JigyosyoYubin->SetText(QStringLiteral("160-0001"));
        form.JigyosyoAddr->SetText(QStringLiteral("東京都新宿区"));
        form.JigyosyoName->SetText(QStringLiteral("青空訪問看護ステーション"));
        form.JigyosyoTel->SetText(QStringLiteral("03-1111-2222"));
        form.JigyosyaName->SetText(QStringLiteral("青空 一郎"));
        for (const Line& l : ALines) {
            auto& line = *zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(form.RyoyohiSeikyusyoMeisaiList->ZXAdd());
            line.HknKhiKbn->SetNumber(l.kind);
            line.Kubun->SetNumber(l.kubun);
            line.HobetuNo->SetText(QString::fromLatin1(l.law));
            line.Kensu->SetNumber(l.kensu);
            line.Nissu->SetNumber(l.nissu);
            line.Kingaku1->SetNumber(l.kingaku1);
            line.Kingaku2->SetNumber(l.kingaku2);
        }
        return form;
    }

    // Adds one claim for May 2018 to `view`. `kohi1` and `kohi2` are the two public expense codes
    // and each has its own amount, so a test can tell which of the two a sheet summed.
    void addClaim(const char* kind, const char* pref, const char* kohi1, const char* kohi2, int kekka, int kohiAmount1 = 0,
                  int kohiAmount2 = 0)
    {
        auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(view.RyoyohiSeikyuKanriList->ZXAdd());
        claim.TaisyoNentuki->SetDate(monthOf(201805));
        claim.HokenSyurui1->SetText(QString::fromLatin1(kind));
        claim.Todofuken->SetText(QString::fromLatin1(pref));
        claim.KohiFutanCD1->SetText(QString::fromLatin1(kohi1));
        claim.KohiFutanCD2->SetText(QString::fromLatin1(kohi2));
        claim.GokeiKohiSeikyuKingaku1->SetNumber(kohiAmount1);
        claim.GokeiKohiSeikyuKingaku2->SetNumber(kohiAmount2);
        // Zero leaves the result field untouched instead of storing 0, so such a claim looks like
        // one that has had no result entered. The tests pass 1 for a returned claim.
        if (kekka != 0)
            claim.SeikyuKekka->SetNumber(kekka);
    }

    // Compares text, not numbers, so thousands separators, line breaks and the difference between
    // "0" and a blank cell are all checked. EXPECT is used so that one run reports every wrong
    // cell by its name.
    static void expectCells(const WrittenForm& AWritten, std::initializer_list<std::pair<const char*, const char*>> ACells)
    {
        for (const auto& [name, text] : ACells)
            EXPECT_EQ(AWritten.cell(QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    }

    // googletest builds a new fixture object for each test, so these start empty every time. The
    // writers get plain pointers to `set` and `view`; as members, both outlive the writers, which
    // are locals of the test body.
    TZLRyoyohiSeikyusyo set;
    TZLRyoyohiSeikyuKanriView view;
    QTemporaryDir work;
};

class SummaryWriterTest : public zxtest::OnEngines<SummaryHost> {};

// National-health insurers take every second sheet row from 7. The merged insurer shows 2 + 1 = 3
// and 20,000 + 5,000 = 25,000 from categories 10 and 40 in the first columns, with category 60 in
// the second ones. Its public expense line of 9 and 900 enters neither sum.
TEST_P(SummaryWriterTest, FukuokaMergesInsurersSplitsCategoriesStopsAtTwelveAndCountsSeparateExpenses)
{
    // A form of kind 1 gets no row: the first printed insurer is the merged one of kind 2.
    addForm(1, QStringLiteral("06130012"), QStringLiteral("協会けんぽ"), {{1, 11, 5, 50000, 0}});
    // Two statement groups of one insurer, merged into one row.
    addForm(2, QStringLiteral("67400015"), QStringLiteral("福岡市国保"), {{1, 10, 2, 20000, 0}, {2, 10, 9, 900, 0}});
    addForm(2, QStringLiteral("67400015"), QStringLiteral("福岡市国保"), {{1, 40, 1, 5000, 0}, {1, 60, 3, 3000, 0}});
    // Only category 50: the first columns stay empty.
    addForm(2, QStringLiteral("67400023"), QStringLiteral("北九州市国保"), {{1, 50, 1, 7000, 0}});
    // Kind 3 goes to its own block on the right, where categories 10 and 20 add up to 4 + 1 = 5
    // and 41,000. AS7 shows 40, digits three and four of the insurer number.
    addForm(3, QStringLiteral("39400016"), QStringLiteral("福岡県後期"), {{1, 10, 4, 40000, 0}, {1, 20, 1, 1000, 0}});
    // Eleven more insurers: the thirteenth national-health one is not printed.
    for (int index = 1; index <= 11; ++index)
        addForm(2, QStringLiteral("674%1").arg(index, 5, 10, QLatin1Char('0')), QStringLiteral("国保"),
                {{1, 10, index, index * 1000, 0}});
    // The first two claims give the count 2 and the amount 12000 + 800 = 12800. The second one
    // shows that the amount has to come from the expense whose code is 30, not from the first
    // expense.
    addClaim("1", "40", "30", "", 0, 12000);   // expense 1 claimed apart
    addClaim("1", "40", "10", "30", 0, 0, 800); // expense 2 claimed apart
    addClaim("1", "40", "30", "", 1, 5000);    // returned
    addClaim("2", "40", "30", "", 0, 7000);    // national health: never apart
    TZLRyoyohiSokatuhyoExcelRep rep;
    rep.SeikyuKanriView = &view;
    const WrittenForm written = writeForm(rep, &set, TZLRyoyohiSokatuhyoExcelRep::TemplateName(40), work.path(),
                                          QStringLiteral("fukuoka"));
    ASSERT_FALSE(written.rows.isEmpty());
    // With two insurers before the loop, number `index` lands on row 9 + 2 × index: 1 on row 11,
    // 10 on row 29. Number 11 would be the thirteenth, on row 31, which must stay blank. Rows
    // follow the order in which insurers were added, since 400015 comes before 400001.
    expectCells(written, {{"B1", "平成 30 年 5 月分　訪問看護療養費総括票"},
                          {"J3", "〒160-0001\n東京都新宿区\n                  TEL 03-1111-2222"},
                          {"AH3", "青空訪問看護ステーション"}, {"AH4", "青空 一郎"}, {"AY3", "0123456"},
                          {"E7", "400015"}, {"L7", "3"}, {"O7", "25,000"}, {"W7", "3"}, {"Z7", "3,000"},
                          {"E9", "400023"}, {"L9", ""}, {"O9", ""}, {"W9", "1"}, {"Z9", "7,000"},
                          {"AS7", "40"}, {"AZ7", "5"}, {"BC7", "41,000"}, {"AS9", ""},
                          {"E11", "400001"}, {"E29", "400010"}, {"L29", "10"}, {"E31", ""}, {"L31", ""},
                          {"AZ34", "2"}, {"BE34", "12800"}});
}

// Both national-health forms share one row. Categories 10 and 20 give count 3, 30,000 and 9,000;
// category 50 stays apart with 1, 3,000 and 900. The public expense lines of both forms are summed
// together, 1 + 2 = 3 and 500 + 100 = 600, whatever their category.
TEST_P(SummaryWriterTest, AichiRowsPerInsurerWithPublicExpensesAndTheCertificatesOfTheMonthsClaims)
{
    insurer(7, 67230017, QStringLiteral("名古屋市国保"));
    addForm(1, QStringLiteral("06130012"), QStringLiteral("協会けんぽ"), {{1, 11, 5, 50000, 0}});
    addForm(2, QStringLiteral("67230017"), QStringLiteral("名古屋市国保"),
            {{1, 10, 2, 20000, 6000}, {2, 10, 1, 0, 500}, {1, 50, 1, 3000, 900}});
    addForm(2, QStringLiteral("67230017"), QStringLiteral("名古屋市国保"), {{1, 20, 1, 10000, 3000}, {2, 60, 2, 0, 100}});
    // The kind 3 insurer takes the next row but uses other columns for its insurance sums, and
    // shares the public expense columns O and P. Its number is printed with all eight digits,
    // where the national-health one shows the last six.
    addForm(3, QStringLiteral("39230018"), QStringLiteral("愛知県後期"), {{1, 10, 3, 30000, 3000}, {2, 10, 4, 0, 400}});
    addClaim("2", "23", "20", "30", 0); // one ordinary, one separate
    addClaim("5", "23", "10", "", 0);   // ordinary
    addClaim("2", "23", "20", "", 1);   // returned
    addClaim("2", "13", "20", "", 0);   // another prefecture
    TZLRyoyohiSokatuhyoExcelRep_Aichi rep;
    // This is the date printed in C30; 2018 is Heisei 30. The titles show May because they follow
    // the claim month, not this date.
    rep.SeikyuDate->SetDate(ymd(2018, 6, 10));
    rep.SeikyuKanriView = &view;
    const WrittenForm written = writeForm(rep, &set, TZLRyoyohiSokatuhyoExcelRep::TemplateName(23), work.path(),
                                          QStringLiteral("aichi"));
    ASSERT_FALSE(written.rows.isEmpty());
    expectCells(written, {{"B3", "平成 30 年 5 月分　訪問看護療養費総括票"}, {"C27", "平成 30 年 5 月分　訪問看護療養費総括票"},
                          {"M30", "東京都新宿区"}, {"M31", "青空訪問看護ステーション"}, {"M32", "青空 一郎"},
                          {"L28", "0123456"}, {"C30", "平成  30  年  6  月  10  日"},
                          {"A7", "名古屋市国保 230017"}, {"E7", "3"}, {"F7", "30,000"}, {"G7", "9,000"},
                          {"H7", "1"}, {"I7", "3,000"}, {"J7", "900"}, {"O7", "3"}, {"P7", "600"},
                          {"A8", "愛知県後期 39230018"}, {"K8", "3"}, {"L8", "30,000"}, {"N8", "3,000"}, {"O8", "4"},
                          {"P8", "400"}, {"A9", ""}, {"J44", "6"}, {"L44", "1"}});
}

// This sheet counts forms, not lines: the forms are added without lines and still count. Digits
// three and four of the insurer number decide the place, so 6742… is inside the prefecture and
// 6740… outside. That gives 2 and 1 for kind 2, and 1 and 0 for kind 3.
TEST_P(SummaryWriterTest, NagasakiCountsFormsInAndOutOfThePrefectureAndPrintsZeros)
{
    {
        // This part has to run before any form is added, because both halves share `set`. It also
        // leaves the claims view unset, and the counts must still print as 0, while the station
        // code box W6 stays blank with no form to take the code from.
        TZLRyoyohiSokatuhyoExcelRep_Nagasaki rep;
        const WrittenForm empty = writeForm(rep, &set, TZLRyoyohiSokatuhyoExcelRep::TemplateName(42), work.path(),
                                            QStringLiteral("nagasakiEmpty"));
        ASSERT_FALSE(empty.rows.isEmpty());
        expectCells(empty, {{"B2", "平成 30 年 5 月分"}, {"D17", "0"}, {"D20", "0"}, {"L17", "0"}, {"L20", "0"},
                            {"Z15", "0"}, {"Z18", "0"}, {"W6", ""}});
    }
    addForm(2, QStringLiteral("67420015"), QStringLiteral("長崎市国保"), {});
    addForm(2, QStringLiteral("67420023"), QStringLiteral("佐世保市国保"), {});
    addForm(2, QStringLiteral("67400015"), QStringLiteral("福岡市国保"), {});
    addForm(3, QStringLiteral("39420016"), QStringLiteral("長崎県後期"), {});
    addClaim("2", "42", "", "", 0);
    addClaim("5", "42", "", "", 0);
    addClaim("4", "42", "", "", 0);
    // The returned claim is left out: Z15 and Z18 add up to 3, the number of claims without a
    // result.
    addClaim("4", "42", "", "", 1);
    TZLRyoyohiSokatuhyoExcelRep_Nagasaki rep;
    rep.SeikyuKanriView = &view;
    const WrittenForm written = writeForm(rep, &set, TZLRyoyohiSokatuhyoExcelRep::TemplateName(42), work.path(),
                                          QStringLiteral("nagasaki"));
    ASSERT_FALSE(written.rows.isEmpty());
    // The station code is spread over single boxes from W6 to AD6, with Y6 skipped: 0 in W6, 1 in
    // X6, 2 in Z6 and 6 in AD6.
    expectCells(written, {{"W6", "0"}, {"X6", "1"}, {"Y6", ""}, {"Z6", "2"}, {"AD6", "6"},
                          {"K8", "青空訪問看護ステーション"}, {"D17", "2"}, {"D20", "1"}, {"L17", "1"}, {"L20", "0"},
                          {"Z15", "2"}, {"Z18", "1"}});
}

TEST_P(SummaryWriterTest, TheWelfareFormTakesTheLastSixInsurerDigitsAndItsProgrammesLines)
{
    // Law number and category together pick the row: 81 with category 7 goes to row 20, 81 with
    // category 9 to row 24, and 90 with category 7 to row 42. The line of law 82 carries figures
    // of nines, so it would stand out if it reached a checked cell.
    auto& form = addForm(2, QStringLiteral("81400015"), QStringLiteral("福岡市"),
                         {{1, 7, 2, 12000, 1200, "81", 5}, {1, 9, 1, 3000, 0, "81", 2}, {1, 7, 3, 9000, 900, "90", 6},
                          {1, 8, 9, 9999, 99, "82", 9}});
    TZLRyoyohiSeikyusyoFukuReceExcelRep rep;
    rep.SeikyuDate->SetDate(ymd(2018, 6, 10));
    const WrittenForm written = writeForm(rep, &form, TZLRyoyohiSeikyusyoFukuReceExcelRep::TemplateName(), work.path(),
                                          QStringLiteral("welfare"));
    ASSERT_FALSE(written.rows.isEmpty());
    // Of the number 81400015 the last six digits fill D7 to I7 one by one, and C7 stays blank. R24
    // shows that a line with amount 0 prints "0", while a row without a line, such as I22, prints
    // nothing.
    expectCells(written, {{"B5", "平成  30  年  5  月分"}, {"C7", ""}, {"D7", "4"}, {"E7", "0"}, {"F7", "0"},
                          {"G7", "0"}, {"H7", "1"}, {"I7", "5"}, {"W7", "0123456"},
                          {"B14", "平成  30  年  6  月  10  日"}, {"U11", "東京都新宿区\n青空訪問看護ステーション\n青空 一郎"},
                          {"I20", "2"}, {"K20", "5"}, {"N20", "12,000"}, {"R20", "1,200"}, {"I24", "1"}, {"R24", "0"},
                          {"I22", ""}, {"I33", ""}, {"N33", ""}, {"R33", ""}, {"I42", "3"}, {"N42", "9,000"}});
    // No claim date and no month: the blank texts.
    form.TaisyoNentuki->Clear();
    // A new writer is used because the first one already holds a claim date; this one is never
    // given any.
    TZLRyoyohiSeikyusyoFukuReceExcelRep blank;
    const WrittenForm empty = writeForm(blank, &form, TZLRyoyohiSeikyusyoFukuReceExcelRep::TemplateName(), work.path(),
                                        QStringLiteral("welfareBlank"));
    expectCells(empty, {{"B5", "平成　   　年　 　月分"}, {"B14", "平成   　年     月 　  日"}});
}

// Covers the whole path of a registered report: the workbook is stored as bytes in the report,
// written to a folder, opened, filled from SQL results and the claim dates, saved, and read back
// from the saved file.
TEST_P(SummaryWriterTest, ARegisteredTemplateIsFilledThroughItsDefinedNames)
{
    // Two people are needed so that a query limited to key 0000000042 can be told from one over
    // the whole table, and so that the table has a second row to address.
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000042', '青木', '一郎')"));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000043', '山田', '花子')"));
    // The fixture workbook with our output names: on 帳票 H1 to H6, on データ C5.
    QMap<QString, QByteArray> parts;
    office::testing::templateWorkbookParts(parts, {});
    QByteArray& workbook = parts[QStringLiteral("xl/workbook.xml")];
    // After C++ escaping, the first name reads `\\ZX\01\請求年月`. The last four are cases that must
    // leave their cells blank: a table item without a row number, another prefix, a name of two
    // parts, and a word no item supplies. The text is turned into UTF-8 because the workbook part
    // is raw bytes.
    const QByteArray names = QStringLiteral(
        "<definedName name=\"\\\\ZX\\01\\請求年月\">'帳票'!$H$1</definedName>"
        "<definedName name=\"\\\\ZX\\01\\請求日\">'帳票'!$H$2</definedName>"
        "<definedName name=\"\\\\ZX\\01\\名\">'データ'!$C$5</definedName>"
        "<definedName name=\"\\\\ZX\\01\\姓\\2\">'帳票'!$H$3</definedName>"
        "<definedName name=\"\\\\ZX\\01\\姓\">'帳票'!$H$4</definedName>"
        "<definedName name=\"\\\\ZY\\01\\請求年月\">'帳票'!$H$5</definedName>"
        "<definedName name=\"\\\\ZX\\01\">'帳票'!$H$6</definedName>"
        "<definedName name=\"\\\\ZX\\01\\ない語\">'帳票'!$H$7</definedName>").toUtf8();
    // The names go in right after the opening tag, so those the fixture already defines are kept.
    // `workbook` is a reference into `parts`, which means writePackage sees the change.
    workbook.replace("<definedNames>", "<definedNames>" + names);
    const QString source = work.filePath(QStringLiteral("source.xlsx"));
    ASSERT_TRUE(office::testing::writePackage(source, parts));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    TZLKangoReportExec exec;
    TZLKangoReport& report = *exec.KangoReport;
    report.ConditionFields->SetText(QStringLiteral("ＩＤ番号"));
    // The stored name climbs two folders up on purpose; the check on `path` further down expects
    // just its last part to be used.
    report.KangoReportFile->Text()->SetText(QStringLiteral("../../様式.xlsx"));
    report.KangoReportFile->Data()->Write(file.readAll());
    // Adds one output item: its kind, the word that defined names refer to, its SQL, and the sheet
    // it belongs to. Each item below names the sheet on which the defined name for its word is
    // placed.
    const auto item = [&](int ASyubetu, const char* AKeyword, const char* ASql, const char* ASheet) {
        auto& komoku = *zx::zx_cast<TZLKangoReportKomoku>(report.KangoReportKomokuList->ZXAdd());
        komoku.Syubetu->SetNumber(ASyubetu);
        komoku.OutPutKeyWord->SetText(QString::fromUtf8(AKeyword));
        komoku.KomokuSQL->SetText(QString::fromUtf8(ASql));
        komoku.ExcelSheetName->SetText(QString::fromUtf8(ASheet));
    };
    // `%s` stands for the condition on the fields in ConditionFields and the keys in KeyList, here
    // the ID 0000000042, hence 一郎.
    item(1, "名", "select 氏名名 as 名 from BASIC.要介護者マスタ where %s", "データ");
    // A table item has no `%s` and returns all people. The order by ID is what makes row 2 certain
    // to be 山田, the value expected for the name ending in `\2`.
    item(2, "姓", "select 氏名姓 as 姓 from BASIC.要介護者マスタ order by ＩＤ番号", "帳票");
    exec.KeyList->SetStrings({QStringLiteral("0000000042")});
    exec.SeikyuTuki->SetDate(monthOf(201806));

    // The stored name cannot lead out of the work folder.
    const QString folder = work.filePath(QStringLiteral("user"));
    QString path;
    // The test never creates `folder`, so success here also means that the call made it.
    ASSERT_TRUE(TZLKangoReportExcelRep::WriteTemplateFile(report, folder, path));
    EXPECT_EQ(path, QDir(folder).filePath(QStringLiteral("様式.xlsx")));
    TZLKangoReportExcelRep rep;
    rep.SeikyuDate->SetDate(ymd(2018, 6, 10));
    rep.Quiet = true;
    // The date and the report data must be in place by now, since no later call hands them over
    // before the workbook is saved.
    rep.TemplateOpen(path, work.path(), &exec);
    ASSERT_NE(rep.WorkBook(), nullptr);
    const QString saved = work.filePath(QStringLiteral("filled.xlsx"));
    ASSERT_TRUE(rep.ExcelSaveAs(saved));
    const auto sheets = office::testing::sheetsAsRead(saved);
    // Stops here if a sheet is absent; otherwise the checks for blank cells could pass without
    // there being a cell to look at.
    ASSERT_TRUE(sheets.contains(QStringLiteral("帳票")) && sheets.contains(QStringLiteral("データ")));
    // Row and column count from zero, so H1 is (0, 7) and C5 is (4, 2). A position beyond what was
    // read gives an empty string, because a reader may drop trailing blank cells.
    const auto at = [&](const QString& sheet, int row, int column) {
        const auto& rows = sheets[sheet];
        return row < rows.size() && column < rows[row].size() ? rows[row][column] : QString();
    };
    const QString form = QStringLiteral("帳票");
    EXPECT_EQ(at(form, 0, 7), QStringLiteral("平成  30  年  5  月分")) << "the month before the claim month";
    EXPECT_EQ(at(form, 1, 7), QStringLiteral("平成  30  年  6  月  10  日"));
    EXPECT_EQ(at(QStringLiteral("データ"), 4, 2), QStringLiteral("一郎"));
    EXPECT_EQ(at(form, 2, 7), QStringLiteral("山田")) << "a table item's row 2";
    EXPECT_EQ(at(form, 3, 7), QString()) << "a table item without a row";
    EXPECT_EQ(at(form, 4, 7), QString()) << "another prefix";
    EXPECT_EQ(at(form, 5, 7), QString()) << "two parts";
    EXPECT_EQ(at(form, 6, 7), QString()) << "no item of the word";
}

// Runs each TEST_P above once per database engine. The tests below are plain TESTs, without the
// fixture or a database.
INSTANTIATE_TEST_SUITE_P(Engines, SummaryWriterTest, db::testing::testEngines(), db::testing::engineTestName);

TEST(SummaryTemplates, ThePrefecturesWithASummarySheet)
{
    // Prefectures 13 and 0 have no sheet and must give an empty name.
    const std::pair<int, const char16_t*> cases[] = {{23, u"訪問看護療養費総括票_愛知.zxt"}, {40, u"訪問看護療養費総括票_福岡.zxt"},
                                                     {42, u"訪問看護療養費総括表_長崎.zxt"}, {13, u""}, {0, u""}};
    for (const auto& [prefecture, name] : cases) {
        EXPECT_EQ(TZLRyoyohiSokatuhyoExcelRep::TemplateName(prefecture), QString::fromUtf16(name)) << prefecture;
        // True when the expected name has a first character, so the template file is looked for
        // just where a name is expected.
        if (*name) {
            EXPECT_TRUE(QFile::exists(QDir(claimTemplateFolder()).filePath(QString::fromUtf16(name))));
        }
    }
}

TEST(RegisteredTemplateNames, ThePartsOfAnOutputName)
{
    // A name must start with two backslashes and ZX, or the result is empty. At most five parts
    // are kept, so the sixth, `d`, is dropped. A name of two parts is still split here; it is the
    // filling that leaves its cell blank, as H6 shows in the template test.
    const std::pair<const char*, QStringList> cases[] = {
        {"\\\\ZX\\01\\請求年月", {"ZX", "01", "請求年月"}},
        {"\\\\ZX\\01\\姓\\2", {"ZX", "01", "姓", "2"}},
        {"\\\\ZX\\01\\a\\b\\c\\d", {"ZX", "01", "a", "b", "c"}},
        {"\\\\ZX\\01", {"ZX", "01"}},
        {"\\\\ZY\\01\\請求年月", {}},
        {"ZX\\01\\請求年月", {}},
    };
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(TZLKangoReportExcelRep::SplitName(QString::fromUtf8(text)), parts) << text;
}

// The stored template is written into a folder of the user's own, in the installation
// home, whatever the shared temporary folder holds: nothing there (a folder or a link
// another user put under a name known beforehand) is written through.
TEST(RegisteredTemplateFolder, IsTheUsersOwnFolderOfTheInstallationHome)
{
    QTemporaryDir shared;
    // Kept for the end of the test, because the environment belongs to the whole process and later
    // tests would otherwise inherit a temporary folder that has been deleted.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    QTemporaryDir elsewhere;
    // Puts a link under the user's name before WorkFolder runs. Code that built its folder as the
    // temporary folder plus the user name would follow it, and the template would turn up in
    // `elsewhere`. With neither variable set there is no name to use, and the link is left out.
    if (!user.isEmpty())
        ASSERT_TRUE(QFile::link(elsewhere.path(), QDir(shared.path()).filePath(user)));

    const QString folder = TZLKangoReportExcelRep::WorkFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The added slash keeps a neighbouring folder whose name merely begins with that of the
    // installation home from matching.
    EXPECT_TRUE(folder.startsWith(os::installationHome() + QLatin1Char('/'))) << folder.toStdString();
    EXPECT_FALSE(folder.startsWith(shared.path())) << folder.toStdString();
    const QFileInfo info(folder);
    // isDir follows links and is true for a link to a folder as well, hence the separate isSymLink
    // check.
    EXPECT_TRUE(info.isDir() && !info.isSymLink());
    // Masks out the owner's bits and expects nothing to remain: group and others may not read,
    // write or enter the folder.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    TZLKangoReport report;
    report.KangoReportFile->Text()->SetText(QStringLiteral("様式.xlsx"));
    report.KangoReportFile->Data()->Write(QByteArray("template"));
    QString path;
    ASSERT_TRUE(TZLKangoReportExcelRep::WriteTemplateFile(report, folder, path));
    EXPECT_EQ(path, QDir(folder).filePath(QStringLiteral("様式.xlsx")));
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(shared.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System).size()
                <= 1) << "nothing new in the shared folder";
    // The folder lies in the installation home, not in a QTemporaryDir, so nothing else here
    // deletes the file. The checks after the write are EXPECTs, and a failed one still gets to
    // this line.
    QFile::remove(path);

    // qgetenv returns an empty array for a variable that is not set, so in that case it is removed
    // again instead of being set to an empty value.
    if (savedTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
}

} // namespace
