// The plan writer: the layout a plan's version, kind and hygiene flag choose, the line
// cutter counting CP932 bytes, and a plan filled into a template of our own, read back
// by LibreOffice (the cells of every sheet) and printed to PDF by our renderer.

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/TemplateFixtures.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using office::testing::TemplateShape;

// Of() derives flags from three texts of the plan, and Layout() turns them into one layout. With
// version 3 and kind 1 the hygiene flag decides, 1 giving A and 2 giving B; with version 8 the
// kind decides, 1 giving C and 2 or 3 giving D. An empty or unknown version falls back to A.
TEST(PlanLayout, VersionKindAndHygieneFlagChooseTheLayout)
{
    struct Case {
        const char* version;
        const char* kind;
        const char* eisei;
        TZLKeikakuLayout layout;
    };
    const Case cases[] = {
        {"8", "2", "1", TZLKeikakuLayout::D}, {"8", "3", "2", TZLKeikakuLayout::D},
        {"8", "1", "1", TZLKeikakuLayout::C}, {"5", "1", "1", TZLKeikakuLayout::C},
        {"7", "3", "1", TZLKeikakuLayout::C}, {"3", "1", "1", TZLKeikakuLayout::A},
        {"3", "1", "2", TZLKeikakuLayout::B}, {"4", "2", "1", TZLKeikakuLayout::B},
        {"6", "2", "1", TZLKeikakuLayout::B}, {"2", "2", "1", TZLKeikakuLayout::A},
        {"", "3", "2", TZLKeikakuLayout::A},  {"x", "1", "2", TZLKeikakuLayout::A},
    };
    for (const Case& c : cases) {
        TZLKangoKeikakusyo plan;
        plan.YosikiKbn->SetText(QString::fromLatin1(c.version));
        plan.SyosikiKbn->SetText(QString::fromLatin1(c.kind));
        plan.EiseiZairyoUmu->SetText(QString::fromLatin1(c.eisei));
        EXPECT_EQ(TZLKeikakuLayoutFlags::Of(plan).Layout(), c.layout) << c.version << "/" << c.kind << "/" << c.eisei;
    }
    TZLKeikakuExcelRep rep;
    rep.Flags.B = true;
    EXPECT_EQ(rep.Cell("office"), QStringLiteral("AM60"));
    EXPECT_EQ(rep.Cell("officeDoui"), QStringLiteral("AM59"));
    // B stays set while D is added, and the addresses are then those of D, so D takes precedence.
    // Addresses cannot be carried over between layouts: H4 is the kana cell here but holds the
    // recipient's name in the layout B tests below.
    rep.Flags.D = true;
    EXPECT_EQ(rep.Cell("page"), QStringLiteral("AI73"));
    EXPECT_EQ(rep.Cell("kana"), QStringLiteral("H4"));
}

// pCutLine takes one line off the front of the text it is given and leaves the rest in it, so
// calling it until the text is empty yields the lines. In CP932 an ASCII letter is one byte and a
// kana or kanji two.
TEST(PlanLineCutter, LinesAreCutInCp932BytesWithoutSplittingACharacter)
{
    struct Case {
        const char* name;
        QString text;
        int width;
        QStringList lines;
    };
    // In the straddling case a and four kana make 9 bytes; the fifth kana would reach 11, so it
    // moves on whole and the line stays one byte short. In the remainder case kl is not filled up
    // with mn, because the break after it still ends the line.
    const Case cases[] = {
        {"exactly the width", QStringLiteral("あいうえお"), 10, {QStringLiteral("あいうえお")}},
        {"one byte over", QStringLiteral("あいうえおa"), 10, {QStringLiteral("あいうえお"), QStringLiteral("a")}},
        {"a straddling character moves whole", QStringLiteral("aあいうえお"), 10,
         {QStringLiteral("aあいうえ"), QStringLiteral("お")}},
        {"an early break", QStringLiteral("ab\ncd"), 10, {QStringLiteral("ab"), QStringLiteral("cd")}},
        {"empty lines vanish", QStringLiteral("ab\n\n\n cd \n"), 10, {QStringLiteral("ab"), QStringLiteral("cd")}},
        {"a break past the width is cut through", QStringLiteral("abcdefghij\nk"), 10,
         {QStringLiteral("abcdefghij"), QStringLiteral("k")}},
        {"the remainder runs into the next line", QStringLiteral("abcdefghijkl\nmn"), 10,
         {QStringLiteral("abcdefghij"), QStringLiteral("kl"), QStringLiteral("mn")}},
        // Only blanks and control characters are trimmed: an indenting full-width blank stays.
        {"a full-width blank is kept", QStringLiteral("\u3000見守り\n\u3000声かけ\u3000"), 10,
         {QStringLiteral("\u3000見守り"), QStringLiteral("\u3000声かけ\u3000")}},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        QStringList lines;
        // The guard ends the loop if a call does not shorten the text; the comparison then fails
        // where the test would otherwise hang.
        for (int guard = 0; !text.isEmpty() && guard < 20; ++guard) {
            QString line;
            pCutLine(text, c.width, line);
            lines << line;
        }
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// A one-sheet template with the named shapes of the plan templates as text boxes.
QString writePlanTemplate(const QDir& folder, const QString& officeText = QString())
{
    QList<TemplateShape> shapes;
    int column = 60;
    for (const char* name : {"有", "無", "看護師", "保健師", "理学療法士", "作業療法士", "言語聴覚士", "明治", "大正", "昭和",
                             "平成", "自立", "要支援１", "要支援２", "要介護", "要介護１", "要介護３"}) {
        TemplateShape shape;
        shape.name = QString::fromUtf8(name);
        shape.kind = TemplateShape::Kind::TextBox;
        shape.row = 1;
        shape.column = column;
        shape.lastRow = 2;
        shape.lastColumn = column + 1;
        // The prefix lets the PDF checks tell a box from the same word in a cell. Boxes are two
        // columns wide and set three apart, so they do not overlap.
        shape.text = QStringLiteral("印") + shape.name;
        shapes << shape;
        column += 3;
    }
    QMap<QString, QByteArray> parts;
    office::testing::templateWorkbookParts(parts, shapes);
    // Only the form's sheet: continuation sheets are copies of it.
    QByteArray& workbook = parts[QStringLiteral("xl/workbook.xml")];
    // If this entry were not found, replace would change nothing and the second sheet would stay,
    // which the sheet counts in the tests would show.
    workbook.replace(QStringLiteral("<sheet name=\"データ\" sheetId=\"2\" r:id=\"rId2\"/>").toUtf8(), QByteArray());
    const QString path = folder.filePath(QStringLiteral("医_訪問看護計画書_H26.zxt"));
    if (!office::testing::writePackage(path, parts))
        return QString();
    if (!officeText.isEmpty()) {
        QString error;
        auto book = office::TemplateWorkbook::open(path, error);
        if (!book)
            return QString();
        book->sheet(0).setText(QStringLiteral("AM60"), officeText);
        book->sheet(0).setText(QStringLiteral("B66"), QStringLiteral("同意欄"));
        if (!book->saveAs(path))
            return QString();
    }
    return path;
}

// Builds a plan for layout B without a database, so the names a load would supply are set by hand.
// Each problem gets the given number of short lines, which take one row each, and a solution of
// one more row. With 0 problems the list stays empty.
std::unique_ptr<TZLKangoKeikakusyo> layoutBPlan(int problems, int problemLines)
{
    auto plan = std::make_unique<TZLKangoKeikakusyo>();
    plan->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
    plan->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    plan->SyosikiKbn->SetText(QStringLiteral("2"));
    plan->YosikiKbn->SetText(QStringLiteral("5"));
    plan->EiseiZairyoUmu->SetText(QStringLiteral("2"));
    plan->EiseiZairyoSyotiNaiyo->SetText(QStringLiteral("褥瘡処置"));
    plan->SakuseiDate->SetDate(rtl::encodeDate(2024, 4, 3));
    plan->SakuseisyaCD->SetNumber(7);
    plan->SakuseisyaCD->SetSyokuinName(QStringLiteral("佐藤 一郎 "));
    plan->OtherTantosya->SetText(QStringLiteral("理学療法士 田中"));
    plan->RihaMokuhyo->SetText(QStringLiteral("自宅で安全に過ごす"));
    plan->Biko->SetText(QStringLiteral("備考の文"));
    for (int index = 0; index < problems; ++index) {
        auto& problem = *zx::zx_cast<TZLMondaiten>(plan->MondaitenList->ZXAdd());
        problem.Hiduke->SetDate(rtl::encodeDate(2024, 4, 1));
        QStringList lines;
        for (int line = 1; line <= problemLines; ++line)
            lines << QStringLiteral("問題%1の%2行目").arg(index + 1).arg(line);
        problem.Mondaiten->SetText(lines.join(QLatin1Char('\n')));
        problem.Kaiketusaku->SetText(QStringLiteral("解決策%1").arg(index + 1));
        problem.Hyoka->SetText(QStringLiteral("評価%1").arg(index + 1));
    }
    return plan;
}

// Returns an empty text for a bad address and for one beyond the rows or columns that were read.
// An empty cell and one outside the data therefore look the same, and comparing with QString()
// covers both.
QString cell(const QList<QStringList>& rows, const QString& name)
{
    const auto address = office::parseCellAddress(name);
    if (!address || address->row >= rows.size() || address->column >= rows[address->row].size())
        return QString();
    return rows[address->row][address->column];
}

TEST(PlanWriter, APlanThatFitsFillsOneSheetAndEmptiesThePageNumber)
{
    QTemporaryDir folder;
    const QString templatePath = writePlanTemplate(QDir(folder.path()));
    ASSERT_FALSE(templatePath.isEmpty());
    auto plan = layoutBPlan(2, 2);
    TZLKeikakuExcelRep rep;
    rep.Quiet = true;
    rep.OfficeText = QStringLiteral("株式会社テスト\n訪問看護ステーション");
    rep.SyujiiText = QStringLiteral("中央病院\n鈴木 太郎");
    // The texts are set before this call because it also fills the form; only the save follows.
    rep.TemplateOpen(templatePath, folder.path(), plan.get());
    ASSERT_NE(rep.WorkBook(), nullptr);
    const QString out = QDir(folder.path()).filePath(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(rep.ExcelSaveAs(out));

    const auto sheets = office::testing::sheetsAsRead(out);
    ASSERT_EQ(sheets.size(), 1);
    const QList<QStringList>& rows = sheets.first();
    EXPECT_EQ(cell(rows, QStringLiteral("AI69")), QString());
    EXPECT_EQ(cell(rows, QStringLiteral("H4")), QStringLiteral("山田 花子 様"));
    EXPECT_EQ(cell(rows, QStringLiteral("A11")), QStringLiteral("自宅で安全に過ごす"));
    EXPECT_EQ(cell(rows, QStringLiteral("A55")), QStringLiteral("備考の文"));
    EXPECT_EQ(cell(rows, QStringLiteral("A47")), QStringLiteral("褥瘡処置"));
    // The author's name is stored with a trailing blank, which is gone before the second person is
    // joined on.
    EXPECT_EQ(cell(rows, QStringLiteral("AS56")), QStringLiteral("佐藤 一郎、理学療法士 田中"));
    EXPECT_EQ(cell(rows, QStringLiteral("AM60")), QStringLiteral("株式会社テスト\n訪問看護ステーション"));
    EXPECT_EQ(cell(rows, QStringLiteral("AM59")), QString());
    EXPECT_EQ(cell(rows, QStringLiteral("C66")), QStringLiteral("中央病院\n鈴木 太郎 先生"));
    EXPECT_EQ(cell(rows, QStringLiteral("B58")), plan->SakuseiDate->WarekiShortString());
    // Problem 1 in rows 13 to 15 (two lines, the solution), one empty row, problem 2 from 17.
    EXPECT_EQ(cell(rows, QStringLiteral("A13")), plan->Mondaiten(0)->Hiduke->WarekiShortString());
    // The evaluation starts in the same row as its problem, in a column of its own, while the
    // solution follows below the problem's last line.
    EXPECT_EQ(cell(rows, QStringLiteral("I13")), QStringLiteral("問題1の1行目"));
    EXPECT_EQ(cell(rows, QStringLiteral("I15")), QStringLiteral("解決策1"));
    EXPECT_EQ(cell(rows, QStringLiteral("AV13")), QStringLiteral("評価1"));
    EXPECT_EQ(cell(rows, QStringLiteral("I16")), QString());
    EXPECT_EQ(cell(rows, QStringLiteral("I17")), QStringLiteral("問題2の1行目"));

    // Hygiene materials in use: the mark "有" prints, "無" does not.
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("out.pdf"));
    // The marks are text boxes and not cells, so whether one is shown is read from the printed
    // PDF.
    ASSERT_TRUE(rep.ExcelSaveAsPdf(pdf));
    const QString text = office::testing::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("印有"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("印無")));
    EXPECT_FALSE(text.contains(QStringLiteral("印看護師")));
}

TEST(PlanWriter, AProblemsPeriodIsWrittenInShortEraFormWrappedAtTwelveBytes)
{
    QTemporaryDir folder;
    const QString templatePath = writePlanTemplate(QDir(folder.path()));
    ASSERT_FALSE(templatePath.isEmpty());
    auto plan = layoutBPlan(1, 1);
    TZLMondaiten& problem = *plan->Mondaiten(0);
    // Kind 2 makes the period appear in column A in place of the single date that layoutBPlan
    // enters.
    problem.DateKbn->SetText(QStringLiteral("2"));
    problem.Kikan->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    problem.Kikan->ToDate()->SetDate(rtl::encodeDate(2024, 5, 31));
    TZLKeikakuExcelRep rep;
    rep.Quiet = true;
    rep.TemplateOpen(templatePath, folder.path(), plan.get());
    ASSERT_NE(rep.WorkBook(), nullptr);
    const QString out = QDir(folder.path()).filePath(QStringLiteral("period.xlsx"));
    ASSERT_TRUE(rep.ExcelSaveAs(out));
    const auto rows = office::testing::sheetAsRead(out);
    // "令06.04.01～令06.05.31" is 10 + 2 + 10 = 24 bytes: the first 12 bytes make row 13
    // (the start, 10 bytes, and "～", 2), the end row 14.
    EXPECT_EQ(cell(rows, QStringLiteral("A13")), QStringLiteral("令06.04.01～"));
    EXPECT_EQ(cell(rows, QStringLiteral("A14")), QStringLiteral("令06.05.31"));
}

TEST(PlanWriter, ALongProblemContinuesOnACopyOfTheSheetAndTheOfficeCellOfTheTemplateIsKept)
{
    QTemporaryDir folder;
    const QString templatePath = writePlanTemplate(QDir(folder.path()), QStringLiteral("当ステーション"));
    ASSERT_FALSE(templatePath.isEmpty());
    // 40 lines and the solution: 32 rows on the first sheet, 9 on the second.
    auto plan = layoutBPlan(1, 40);
    TZLKeikakuExcelRep rep;
    rep.Quiet = true;
    rep.OfficeText = QStringLiteral("上書きしない");
    // The era is set although the consent section is off, so the empty E66 below shows that the
    // section decides, not the text.
    rep.DouiGengo = QStringLiteral("令和");
    rep.TemplateOpen(templatePath, folder.path(), plan.get());
    ASSERT_NE(rep.WorkBook(), nullptr);
    const QString out = QDir(folder.path()).filePath(QStringLiteral("long.xlsx"));
    ASSERT_TRUE(rep.ExcelSaveAs(out));

    const auto sheets = office::testing::sheetsAsRead(out);
    ASSERT_EQ(sheets.size(), 2);
    const QList<QStringList>& first = sheets.value(QStringLiteral("帳票"));
    const QList<QStringList>& second = sheets.value(QStringLiteral("帳票 (2)"));
    // value() gives an empty list for a sheet name that does not exist, so these checks also prove
    // the name of the copy.
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(cell(first, QStringLiteral("AI69")), QStringLiteral("- 1 -"));
    EXPECT_EQ(cell(second, QStringLiteral("AI69")), QStringLiteral("- 2 -"));
    EXPECT_EQ(cell(first, QStringLiteral("I44")), QStringLiteral("問題1の32行目"));
    EXPECT_EQ(cell(second, QStringLiteral("I13")), QStringLiteral("問題1の33行目"));
    EXPECT_EQ(cell(second, QStringLiteral("I21")), QStringLiteral("解決策1"));
    // The copy's problem area was emptied before the rest was written.
    EXPECT_EQ(cell(second, QStringLiteral("A13")), QString());
    EXPECT_EQ(cell(second, QStringLiteral("AV13")), QString());
    // AM60 already had a text in the template, so OfficeText does not replace it.
    EXPECT_EQ(cell(first, QStringLiteral("AM60")), QStringLiteral("当ステーション"));
    // Without the consent section the consent block stays on the copy, and no era is
    // written where the consent line's date would be.
    EXPECT_EQ(cell(second, QStringLiteral("B66")), QStringLiteral("同意欄"));
    EXPECT_EQ(cell(first, QStringLiteral("E66")), QString());
}

TEST(PlanWriter, WithTheConsentSectionTheOfficeAndTheEraGoIntoTheirCellsAndCopiesLoseTheConsentBlock)
{
    QTemporaryDir folder;
    const QString templatePath = writePlanTemplate(QDir(folder.path()), QStringLiteral("当ステーション"));
    ASSERT_FALSE(templatePath.isEmpty());
    auto plan = layoutBPlan(1, 40);
    TZLKeikakuExcelRep rep;
    rep.Quiet = true;
    // Plan and template are as in the test before. With this switch the office text goes to AM59,
    // which the template leaves empty, the era is written to E66, and the consent block stays on
    // the first sheet only.
    rep.Doui = true;
    rep.OfficeText = QStringLiteral("同意欄の事業所");
    rep.DouiGengo = QStringLiteral("令和");
    rep.TemplateOpen(templatePath, folder.path(), plan.get());
    ASSERT_NE(rep.WorkBook(), nullptr);
    const QString out = QDir(folder.path()).filePath(QStringLiteral("doui.xlsx"));
    ASSERT_TRUE(rep.ExcelSaveAs(out));
    const auto sheets = office::testing::sheetsAsRead(out);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(cell(sheets.value(QStringLiteral("帳票")), QStringLiteral("AM59")), QStringLiteral("同意欄の事業所"));
    EXPECT_EQ(cell(sheets.value(QStringLiteral("帳票")), QStringLiteral("B66")), QStringLiteral("同意欄"));
    EXPECT_EQ(cell(sheets.value(QStringLiteral("帳票")), QStringLiteral("E66")), QStringLiteral("令和"));
    EXPECT_EQ(cell(sheets.value(QStringLiteral("帳票 (2)")), QStringLiteral("B66")), QString());
}

TEST(PlanWriter, BirthEraAgeAndCareLevel)
{
    struct Case {
        const char* name;
        TDateTime birth;
        int ninteiNo;
        const char* yokaigo;
        const char16_t* shownEra;    // empty: the era as text in AU4
        const char16_t* eraText;
        const char16_t* shownLevel;  // empty: none
        const char* age;
    };
    // Ages are counted to the plan's date, 2024/04/03. Born on 1940/05/10 gives 83, as the
    // birthday is still to come; born on 1924/04/03 gives 100, as the day itself counts. The
    // template has no box for Reiwa, so that era is written as text in AU4. An empty level code
    // marks no level.
    const Case cases[] = {
        {"independent, Showa", rtl::encodeDate(1940, 5, 10), -1, "3", u"昭和", u"", u"自立", "83"},
        {"support 1, Taisho", rtl::encodeDate(1924, 4, 3), 2, "8", u"大正", u"", u"要支援１", "100"},
        {"care 3, Reiwa", rtl::encodeDate(2019, 6, 1), 2, "5", u"", u"令和", u"要介護３", "4"},
        {"unregistered level", rtl::encodeDate(1950, 1, 1), 2, "", u"昭和", u"", u"", "74"},
        // Without a birth date no era is marked and no age written.
        {"no birth date", 0, -1, "3", u"", u"", u"自立", ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString templatePath = writePlanTemplate(QDir(folder.path()));
        ASSERT_FALSE(templatePath.isEmpty());
        auto plan = layoutBPlan(0, 0);
        plan->NinteiNo->SetNumber(c.ninteiNo);
        TZLKeikakuExcelRep rep;
        rep.Quiet = true;
        rep.BirthDate = c.birth;
        rep.YokaigoCD = QString::fromLatin1(c.yokaigo);
        rep.Address = QStringLiteral("東京都千代田区1-1");
        rep.TemplateOpen(templatePath, folder.path(), plan.get());
        ASSERT_NE(rep.WorkBook(), nullptr);
        const QString out = QDir(folder.path()).filePath(QStringLiteral("era.xlsx"));
        ASSERT_TRUE(rep.ExcelSaveAs(out));
        const auto rows = office::testing::sheetAsRead(out);
        EXPECT_EQ(cell(rows, QStringLiteral("AU4")), QString::fromUtf16(c.eraText)) << c.name;
        EXPECT_EQ(cell(rows, QStringLiteral("BL5")), QString::fromLatin1(c.age)) << c.name;
        EXPECT_EQ(cell(rows, QStringLiteral("H8")), QStringLiteral("東京都千代田区1-1")) << c.name;
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("era.pdf"));
        ASSERT_TRUE(rep.ExcelSaveAsPdf(pdf));
        // Form KC turns full-width digits into ASCII ones, and the line below removes blanks and
        // breaks the PDF text may have inside a mark. Both are needed before marks can be searched
        // as plain text.
        QString text = office::testing::pdfText(pdf).normalized(QString::NormalizationForm_KC);
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        // All four era boxes are checked in each case, so a box that should be hidden but prints
        // fails as well.
        for (const char16_t* era : {u"明治", u"大正", u"昭和", u"平成"})
            EXPECT_EQ(text.contains(QStringLiteral("印") + QString::fromUtf16(era)),
                      QString::fromUtf16(era) == QString::fromUtf16(c.shownEra))
                << c.name;
        for (const char16_t* level : {u"自立", u"要支援１", u"要支援２", u"要介護", u"要介護１", u"要介護３"}) {
            // The mark gets the same normalization as the page text; otherwise a level with a
            // full-width digit would never match. The digit test below looks for ASCII digits and
            // relies on it too.
            const QString mark = (QStringLiteral("印") + QString::fromUtf16(level)).normalized(QString::NormalizationForm_KC);
            const bool shown = QString::fromUtf16(level) == QString::fromUtf16(c.shownLevel);
            // "印要介護" is also the start of the numbered levels' marks: look for it alone.
            const bool printed = level == std::u16string_view(u"要介護")
                                     ? text.contains(QRegularExpression(QRegularExpression::escape(mark) + QStringLiteral("(?![0-9])")))
                                     : text.contains(mark);
            EXPECT_EQ(printed, shown) << c.name << " " << mark.toStdString() << "\n" << text.toStdString();
        }
    }
}

} // namespace
