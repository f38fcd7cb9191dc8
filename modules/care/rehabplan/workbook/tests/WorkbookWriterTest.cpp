// The plan writers on the shipped templates: every sheet's named cells as LibreOffice
// reads them back, the choice marks on the PDF our renderer prints (pdftotext), the
// older layout's keys by list position and its counts by their flags, the small size
// of a long leisure text, and a template that lacks a name ending the output.

#include "modules/care/rehabplan/workbook/tests/PlanWorkbookFixture.h"

#include "modules/care/rehabplan/workbook/RihaPlanCells.h"
#include "modules/care/rehabplan/workbook/ZBRihaKeikakuAssessExcelRep.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/PdfReader.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using namespace rihatest;

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

class WorkbookWriterTest : public zxtest::OnEngines<PlanWorkbookFixture> {
protected:
    struct Output {
        QString workbook;
        QString pdf;
    };

    // The plan filled into the shipped template of its layout by the writer, saved as a
    // workbook and printed to PDF.
    template <class Writer>
    Output Write(TZBRihaKeikakuAssess& APlan, const QString& AName)
    {
        // The writer type has to suit the plan's layout, because the template is picked from the
        // plan and not from the writer.
        Writer writer;
        writer.Quiet = true;
        writer.TemplateOpen(ShippedTemplate(APlan.SyosikiKbn->Text()), FWork.path(), &APlan);
        // The fatal ASSERT forms return without a value and so can't be used in a function that
        // returns one.
        EXPECT_NE(writer.WorkBook(), nullptr);
        const Output output{FWork.filePath(AName + QStringLiteral(".xlsx")), FWork.filePath(AName + QStringLiteral(".pdf"))};
        EXPECT_TRUE(writer.ExcelSaveAs(output.workbook));
        EXPECT_TRUE(writer.ExcelSaveAsPdf(output.pdf));
        return output;
    }

    // Presence is asserted before the text because value() gives an empty string for an unknown
    // key: without it, an entry expecting "" would pass when the name is missing. A missing name
    // ends this helper, leaving the later entries unchecked, but the test goes on.
    static void Expect(const QMap<QString, QString>& ACells, std::initializer_list<std::pair<const char*, const char*>> AWanted)
    {
        for (const auto& [key, text] : AWanted) {
            const QString name = QString::fromUtf8(key);
            ASSERT_TRUE(ACells.contains(name)) << key;
            EXPECT_EQ(ACells.value(name), QString::fromUtf8(text)) << key;
        }
    }
};

// The PDF's text in compatibility form: a glyph shared with a radical reads as the ideograph.
QString PdfText(const QString& APdf)
{
    return office::testing::pdfText(APdf).normalized(QString::NormalizationForm_KC);
}

// The line of the PDF's text that holds the words, empty when none does.
QString LineWith(const QString& AText, const QString& AWords)
{
    // Returns the first matching line, so the words should be ones that don't occur earlier in the
    // text.
    for (const QString& line : AText.split(u'\n'))
        if (line.contains(AWords))
            return line;
    return QString();
}

TEST_P(WorkbookWriterTest, TheNewerLayoutFillsEverySheetByNameAndShowsOnlyTheChosenMarks)
{
    // The previous plan gives the IADL scores of the last time.
    auto previous = Plan(QStringLiteral("2"), kFirst, 1, ymd(2024, 1, 10));
    // These two scores come back as 活動170前回 = 2 and 活動180前回 = 1 in the later plan's workbook; item
    // 190 has no earlier score and its cell stays empty.
    previous->FindAccessKatudo(170)->Genjyo->SetNumber(2);
    previous->FindAccessKatudo(180)->Genjyo->SetNumber(1);
    // The earlier plan must be in the database before the later one is written, as its scores
    // reach the writer by no other way in this test.
    ASSERT_TRUE(Save(*previous));

    auto plan = Plan(QStringLiteral("2"), kFirst, 2, ymd(2024, 4, 3));
    TZBRihaKeikakuAssess& p = *plan;
    p.JirituSyogai->SetText(QStringLiteral("4"));
    p.JirituNinti->SetText(QStringLiteral("2"));
    p.KaigoKubunID->SetNumber(kCareLevel);
    p.JigyosyoCD->SetNumber(kOffice);
    p.RiyosyaKibo->SetText(QStringLiteral("自宅で暮らしたい"));
    // 2023 is the fifth year of 令和, which began in 2019, so the cell reads 令和5年12月1日; the creation
    // date in 2024 gives 06 in its year cell.
    p.HassyoDate->SetDate(ymd(2023, 12, 1));
    p.RihaTyokiMokuhyo->SetText(QStringLiteral("買い物に行ける"));
    p.KojiKinoSyogaiTEXT->SetText(QStringLiteral("注意障害"));
    p.TusyoKaisu->SetNumber(2);  // counted although its flag is off
    p.HoumonDate->SetDate(ymd(2024, 5, 1));
    // A flag that is on is written as 2, and one that is off leaves the cell empty: 担当PT expects 2
    // and 担当OT nothing.
    p.TantoPT->SetValue(true);
    p.KanriSheetUmu->SetText(QStringLiteral("1"));
    // The expected total is 10 + 10 + 5 + 15 = 40, from items 70, 80, 100 and 120. Item 170 is
    // outside the total and shows its own score of 3.
    for (const auto& [id, value] : {std::pair{70, 10}, {80, 10}, {90, 1}, {100, 5}, {110, 1}, {120, 15}, {170, 3}})
        p.FindAccessKatudo(id)->Genjyo->SetNumber(value);
    p.FindAccessKatudo(40)->JyokyoTEXT->SetText(QStringLiteral("6分300m"));
    // This flag fills 活動基本40項目1 with 2, while 項目2 stays empty.
    p.FindAccessKatudo(40)->HokoSikenUmu->SetValue(true);
    p.FindAccessKatudo(370)->JyokyoTEXT->SetText(QStringLiteral("MMSE24点"));
    p.FindAccessSinsinKino(20)->JyokyoUmu->SetText(QStringLiteral("2"));
    p.FindAccessSinsinKino(20)->Mikomi->SetNumber(10);
    TZBAccessKankyo& family = *p.FindAccessKankyo(10);
    family.KazokuDoukyoUmu->SetText(QStringLiteral("1"));
    family.KazokuDoukyo->SetText(QStringLiteral("長女"));
    TZBAccessKankyo& home = *p.FindAccessKankyo(30);
    // Of the two kinds of dwelling only this one is set, so 環境因子30住環境2 gets 2 and 住環境1 stays
    // empty; the floor below goes into 環境因子30居住階.
    home.JyuSyugouUmu->SetValue(true);
    home.JyuSyugouKaisu->SetText(QStringLiteral("3"));
    home.JyuTesuribasyo->SetText(QStringLiteral("玄関"));
    home.Tyousei->SetText(QStringLiteral("2"));
    home.Kadai->SetValue(true);
    TZBAccessKankyo& transport = *p.FindAccessKankyo(60);
    transport.KoutuUmu->SetText(QStringLiteral("2"));
    transport.KoutuAriTEXT->SetText(QStringLiteral("バス"));
    ASSERT_TRUE(Save(p));

    const Output output = Write<TZBRihaKeikakuAssessExcelRep_H3004>(p, QStringLiteral("newer"));
    const auto cells = NamedCells(output.workbook);
    // The age is reckoned up to today and not to the plan's date, so it is worked out on each run;
    // a fixed number would be wrong after the next birthday.
    const QString age = QString::number(ZXR().DGetAge(ymd(1940, 5, 6), rtl::today()));
    EXPECT_EQ(cells.value(QStringLiteral("年齢")), age);
    Expect(cells, {
                      // sheet 1
                      {"氏名", "山田 花子"},
                      {"生年月日yyyy", "1940"},
                      {"生年月日mm", "05"},
                      {"生年月日dd", "06"},
                      {"計画作成日gg", "令和"},
                      {"計画作成日ee", "06"},
                      {"計画作成日mm", "04"},
                      {"計画作成日dd", "03"},
                      {"介護度", "要介護３"},
                      {"事業所番号", "2712345678"},
                      {"利用者の希望", "自宅で暮らしたい"},
                      {"発症日", "令和5年12月1日"},
                      {"入院日", ""},
                      {"長期目標", "買い物に行ける"},
                      {"心身機能110項目", "(注意障害)"},
                      {"活動基本40状況", "6分300m"},
                      {"活動基本370現状", "MMSE24点"},
                      // 70, 80, 100 and 120; items 90 and 110 at code 1 score nothing
                      {"活動基本合計", "40"},
                      {"環境因子10同居状況", "長女"},
                      {"環境因子30居住階", "3"},
                      {"環境因子30設置場所", "玄関"},
                      {"環境因子60有状況", "バス"},
                      {"説明日gg", ""},
                      // sheet 2
                      {"計画作成日1ee", "06"},
                      {"通所介護回数", "2"},
                      {"活動170前回", "2"},
                      {"活動180前回", "1"},
                      {"活動190前回", ""},
                      {"活動170現状", "3"},
                      {"見直し予定", ""},
                      // sheet 3: a flag only where its condition holds
                      {"介護度チェック", "1"},
                      {"担当PT", "2"},
                      {"担当OT", ""},
                      {"管理シート有無", "1"},
                      {"心身機能20状況", "2"},
                      {"心身機能20将来", "10"},
                      {"活動基本10状況", "5"},
                      {"活動基本40項目1", "2"},
                      {"活動基本40項目2", ""},
                      {"環境因子10状況", "1"},
                      {"環境因子30住環境2", "2"},
                      {"環境因子30住環境1", ""},
                      {"環境因子30調整", "2"},
                      {"環境因子30課題", "2"},
                      {"環境因子60状況", "2"},
                      {"通所介護有無", ""},
                      {"訪問日有無", "2"},
                  });
    // The short date form differs by layout: here the routine gives it, while the older layout
    // expects 2024/05/01 for the same day.
    EXPECT_EQ(cells.value(QStringLiteral("訪問日")), ZXR().DWarekiShortString(ymd(2024, 5, 1)));

    const QString text = PdfText(output.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("●A1"))) << text.toStdString();
    // Code 4 must show A1 and no neighbour, so a choice shifted by one place, to J2 or A2, fails.
    for (const char* other : {"●J1", "●J2", "●A2", "●B1", "●B2", "●C1", "●C2"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(other))) << other;
    // PdfText turns the Roman numeral sign into a plain letter I, so the expected text has to go
    // through the same normalization to match.
    EXPECT_TRUE(text.contains(QStringLiteral("●Ⅰ").normalized(QString::NormalizationForm_KC)));
    EXPECT_FALSE(text.contains(QStringLiteral("●自立")));
    // The mark follows the sex code '2' stored in the recipient's master row, not a field of the
    // plan.
    EXPECT_TRUE(text.contains(QStringLiteral("●女")));
    EXPECT_FALSE(text.contains(QStringLiteral("●男")));
    // Only this row is searched, because other rows rightly show marks such as ●15, the score of
    // item 120.
    const QString transfer = LineWith(text, QStringLiteral("イスとベッド間の移乗"));
    EXPECT_TRUE(transfer.contains(QStringLiteral("●10"))) << transfer.toStdString();
    for (const char* hidden : {"●15", "●5", "●0"})
        EXPECT_FALSE(transfer.contains(QString::fromUtf8(hidden))) << hidden << " " << transfer.toStdString();
    // Code 1 adds nothing to the total, yet its mark must still be printed in these rows.
    for (const char* item : {"整容", "入浴"}) {
        const QString line = LineWith(text, QString::fromUtf8(item));
        EXPECT_TRUE(line.contains(QStringLiteral("●1"))) << item << " " << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("●5")) || line.contains(QStringLiteral("●0"))) << line.toStdString();
    }
}

TEST_P(WorkbookWriterTest, TheOlderLayoutWritesActivitiesByPositionAndCountsOnlyWithTheirFlags)
{
    auto plan = Plan(QStringLiteral("1"));
    TZBRihaKeikakuAssess& p = *plan;
    // The loops and keys below rely on exactly 31 items, whose keys run from 活動10 for index 0 to
    // 活動310 for index 30.
    ASSERT_EQ(p.AccessKatudoList->Count(), 31);
    // The values repeat as 0, 1, 2, 3, so a list written one place off gives a wrong number in
    // nearly every cell.
    for (int index = 0; index < 31; ++index)
        p.Katudo(index)->Genjyo->SetNumber(index % 4);
    // Items 40 and 60 also hold a number from the loop above; their text is expected in the cell
    // instead of it.
    p.FindAccessKatudo(40)->GenjyoTEXT->SetText(QStringLiteral("12秒"));
    p.FindAccessKatudo(40)->KaizenTEXT->SetText(QStringLiteral("10秒"));
    p.FindAccessKatudo(60)->GenjyoTEXT->SetText(QStringLiteral("25点"));
    p.FindAccessKatudo(310)->Kadai->SetNumber(7);
    p.FindAccessKatudo(170)->Monitoring->SetNumber(2);
    p.TusyoUmu->SetValue(true);
    p.TusyoKaisu->SetNumber(3);
    p.HoumonKaisu->SetNumber(2);  // its flag is off
    p.HyoukaTusyoUmu->SetValue(true);
    p.HyoukaTusyoKaisu->SetNumber(1);
    // Its flag is off as well, so 評価市町村回数 is expected empty, while 評価通所介護回数 shows 1 because its
    // flag is on.
    p.HyoukaSityosonKaisu->SetNumber(4);
    // No flag is set for this text in the test, and the その他 cell is expected to stay empty.
    p.Sonota->SetText(QStringLiteral("配食"));
    // An unknown code must not stop the output: the caption cell stays empty and 介護度チェック reads 0.
    p.KaigoKubunID->SetNumber(99);  // no such code
    p.HoumonDate->SetDate(ymd(2024, 5, 1));
    // List indexes become keys as 10 * (index + 1): index 2 is 環境因子30, index 0 is 環境因子10 and index
    // 11 of the body functions is 心身機能120.
    p.Kankyo(2)->Biko->SetText(QStringLiteral("段差あり"));
    p.Kankyo(0)->KadaiCheck->SetText(QStringLiteral("2"));
    p.SinsinKino(11)->KatudoSisyoUmu->SetText(QStringLiteral("1"));
    p.IsiComment->SetText(QStringLiteral("転倒に注意"));

    // In this layout a flag that is off is written as 1 and not left empty: 訪問介護有無 expects 1 and
    // 通所介護有無 2.
    const auto cells = NamedCells(Write<TZBRihaKeikakuAssessExcelRep>(p, QStringLiteral("older")).workbook);
    for (int index = 0; index < 31; ++index) {
        const QString key = QStringLiteral("活動%1現状").arg(10 * (index + 1));
        const int id = p.Katudo(index)->AccessID->Number();
        // Keys go by position but the two text items are known by ID, so the ID is read from the
        // item at that position.
        const QString expected = id == 40 ? QStringLiteral("12秒") : id == 60 ? QStringLiteral("25点")
                                                                               : QString::number(index % 4);
        EXPECT_EQ(cells.value(key), expected) << key.toStdString();
    }
    Expect(cells, {
                      {"氏名", "山田 花子"},
                      {"医師の指示", "転倒に注意"},
                      {"介護度", ""},
                      {"活動40改善", "10秒"},
                      {"活動310課題", "7"},
                      {"活動170モニタリング", "2"},
                      {"環境因子30備考", "段差あり"},
                      {"通所介護回数", "3"},
                      {"訪問介護回数", ""},
                      {"評価通所介護回数", "1"},
                      {"評価市町村回数", ""},
                      {"その他", ""},
                      {"訪問日", "2024/05/01"},
                      {"介護度チェック", "0"},
                      {"環境因子10課題", "2"},
                      {"心身機能120活動", "1"},
                      {"通所介護有無", "2"},
                      {"訪問介護有無", "1"},
                      {"訪問日有無", "2"},
                      {"サービス計画有無", "1"},
                  });
}

TEST_P(WorkbookWriterTest, ALeisureTextOfMoreThan204BytesPrintsInTheSmallSize)
{
    // Compared with the social-activity text of the same sheet, printed in the large size.
    const struct {
        // The two lengths lie on either side of the limit, so a comparison that is off by one
        // fails in one of the cases.
        int bytes;
        bool small;
    } cases[] = {{204, false}, {205, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto plan = Plan(QStringLiteral("1"));
        // 204 bytes are 102 characters; 205 / 2 is also 102, and the single-byte letter added
        // below makes up the odd byte.
        QString leisure = QString(c.bytes / 2, QChar(0x3042));  // あ: two bytes each
        if (c.bytes % 2 != 0)
            leisure += u'a';
        plan->YokaKatudo->SetText(leisure);
        plan->SyakaiTiikiKatudo->SetText(QStringLiteral("いいい"));
        // The length in the file name keeps the second case from writing over the first one's
        // files.
        const Output output = Write<TZBRihaKeikakuAssessExcelRep>(*plan, QStringLiteral("leisure%1").arg(c.bytes));
        const auto layout = office::testing::pdfLayout(output.pdf);
        std::optional<double> leisureHeight;
        std::optional<double> socialHeight;
        for (const auto& word : layout.words) {
            // Only the first matching word counts. The long text may be broken over several lines,
            // so its beginning is compared, while the short text must match whole.
            if (!leisureHeight && word.text.startsWith(QStringLiteral("あああ")))
                leisureHeight = word.box.height();
            if (!socialHeight && word.text == QStringLiteral("いいい"))
                socialHeight = word.box.height();
        }
        // Both words must have been found before the heights are read, as dereferencing an empty
        // optional is undefined.
        ASSERT_TRUE(leisureHeight && socialHeight);
        const double ratio = *leisureHeight / *socialHeight;
        // 9 / 14 is about 0.64, so the small size passes from about 0.56 to 0.72 and the large
        // from 0.92 to 1.08; the ranges don't meet, and no height passes as both.
        if (c.small)
            EXPECT_NEAR(ratio, 9.0 / 14.0, 0.08);
        else
            EXPECT_NEAR(ratio, 1.0, 0.08);
    }
}

TEST_P(WorkbookWriterTest, ATemplateWithoutANameTheWriterFillsEndsTheOutput)
{
    // Plan and writer are both of the newer layout, so the template alone is at odds. The error
    // has to come from TemplateOpen itself, before anything is saved.
    auto plan = Plan(QStringLiteral("2"));
    TZBRihaKeikakuAssessExcelRep_H3004 writer;
    writer.Quiet = true;
    // The older layout's template has neither 事業所番号 nor the independence marks.
    EXPECT_THROW(writer.TemplateOpen(ShippedTemplate(QStringLiteral("1")), FWork.path(), plan.get()),
                 TRihaPlanTemplateError);
}

// Each TEST_P above runs once for every engine that testEngines() gives, with the engine in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Engines, WorkbookWriterTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
