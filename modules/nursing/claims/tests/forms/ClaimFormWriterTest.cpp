// The claim forms written into their shipped templates and read back by LibreOffice: form
// 1 with its public-expense slots and law 12 first, the older form 1, forms 2 and 3 in the
// general layout (with the Fukuoka rows and shapes), the Aichi and the Nagasaki layouts,
// the certificates Aichi counts from the month's claims, and the template of each form.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyoExcelRep.h"
#include "modules/nursing/claims/tests/forms/FormWriting.h"
#include "modules/nursing/claims/tests/forms/FormsFixture.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

using namespace formstest;

// A line of a form model: insurance (kind 1) or public expense (2), with the second
// expense of a category-20 line.
struct Line {
    // The table fills these fields by position, so the order of the members is part of every case:
    // after the name come count, days, claimed amount and burden.
    int kind;
    int kubun;
    const char* hobetu = "";
    const char* syokumu = "";
    int law = 0;
    const char* name = "";
    int kensu = 0, nissu = 0, kingaku1 = 0, kingaku2 = 0;
    // Zero means the line has no second expense; formOf then skips all the fields after it.
    int law2 = 0;
    const char* name2 = "";
    int kensu2 = 0, kingaku1b = 0, kingaku2b = 0;
};

struct FormCase {
    const char* name;
    int yoshiki;
    int todofuken;
    // Also decides between the older and the newer template, through TemplateName.
    int month; // the service month; the claim month is the next
    std::vector<Line> lines;
    // Only the listed cells are compared. An empty text is a check too: it shows that nothing was
    // written to that place.
    std::vector<std::pair<const char*, const char*>> cells; // "" for an empty cell
};

// Each case pairs a form model with cells of the finished sheet. Several add lines that must not
// show, or repeat a law, to pin down how slots are given out.
std::vector<FormCase> formCases()
{
    // Shared by the first two cases, where the same figures land in different columns: days in S12
    // and amount in X12 for May 2018, but T12 and Z12 for March 2012.
    const Line insurance{1, 11, "01", "", 0, "", 2, 8, 80000, 24000};
    // In Form1 law 12 takes slot 72 although law 51 comes first in the lines, and the category 20
    // line is split over slots 82 and 83, its second expense first. In Form1SixthLaw law 21
    // appears twice and N93 shows 7, the later count, not 1+7. Form2Fukuoka does the same with law
    // 54, J30 showing 2, but there law 12 has no place of its own and follows in row 32.
    // Form2SeventhLaw fills every second row from 30 to 40, so law 57 finds no place. In
    // Form3Aichi D59 adds the public counts, 2+3.
    return {
        {"Form1", 1, 13, 201805,
         {insurance,
          {1, 11, "02", "1", 0, "", 1, 3, 30000, 9000},
          {1, 31, "31", "2", 0, "", 1, 4, 40000, 0},
          {1, 60, "01", "", 0, "", 9, 9, 9, 9},
          {2, 10, "", "", 51, "難病", 1, 0, 5000, 100},
          {2, 10, "", "", 12, "生保", 2, 0, 7000, 0},
          {2, 20, "", "", 51, "難病", 1, 0, 3000, 50, 12, "生保", 1, 2000, 0}},
         {{"B2", "平成  30  年  5  月分"}, {"U4", "13"}, {"U68", "13"}, {"W4", "0123456"}, {"V5", "東京都新宿区"},
          {"V6", "青空訪問看護ステーション"}, {"V7", "03-1111-2222"}, {"V9", "青空 一郎"}, {"I9", "平成  30  年  6  月  10  日"},
          {"N12", "2"}, {"S12", "8"}, {"X12", "80,000"}, {"AD12", "24,000"}, {"N13", "1"}, {"X13", "30,000"},
          {"N37", "1"}, {"AD37", "0"}, {"N14", ""}, {"D72", ""}, {"N72", "2"}, {"X72", "7,000"}, {"AD72", "0"},
          {"D73", "51(難病)"}, {"N73", "1"}, {"X73", "5,000"}, {"AD73", "100"}, {"D82", "12(生保)"}, {"N82", "1"},
          {"X82", "2,000"}, {"D83", "51(難病)"}, {"X83", "3,000"}, {"AD83", "50"}}},
        {"Form1Before2012", 1, 13, 201203, {insurance},
         {{"B2", "平成  24  年  3  月分"}, {"N12", "2"}, {"S12", ""}, {"T12", "8"}, {"X12", ""}, {"Z12", "80,000"},
          {"AD12", ""}}},
        // Category 30 has six slots, law 12 in the first: the sixth other law finds none.
        {"Form1SixthLaw", 1, 13, 201805,
         {{2, 30, "", "", 21, "精神", 1}, {2, 30, "", "", 22, "", 2}, {2, 30, "", "", 23, "", 3},
          {2, 30, "", "", 24, "", 4}, {2, 30, "", "", 25, "", 5}, {2, 30, "", "", 26, "", 6}, {2, 30, "", "", 21, "", 7}},
         {{"D92", ""}, {"D93", "21(精神)"}, {"N93", "7"}, {"D94", "22"}, {"D97", "25"}, {"N97", "5"}, {"D98", ""},
          {"N98", ""}}},
        {"Form2Fukuoka", 2, 40, 201805,
         {{1, 10, "67", "", 0, "", 3, 9, 90000, 27000}, {1, 50, "67", "", 0, "", 1, 2, 20000, 6000},
          {2, 10, "", "", 54, "難病", 1, 4, 4000, 400}, {2, 10, "", "", 12, "生保", 1, 5, 5000, 0},
          {2, 10, "", "", 54, "難病", 2, 6, 6000, 600}},
         {{"B2", "平成  30  年  5  月分"}, {"E4", "400015"}, {"E5", "福岡市国保　殿"}, {"U4", "40"}, {"W4", "0123456"},
          {"V10", "青空 一郎"}, {"B9", "平成  30  年  6  月  10  日"}, {"I12", "8"}, {"I25", "4"},
          {"B20", "67 退職者\n（本人）"}, {"J12", "3"}, {"N12", "9"}, {"R12", "90,000"}, {"X12", "27,000"},
          {"J20", "1"}, {"R20", "20,000"}, {"B30", "54(難病)"}, {"J30", "2"}, {"N30", "6"}, {"R30", "6,000"},
          {"X30", "600"}, {"B32", "12(生保)"}, {"J32", "1"}, {"AB30", ""}}},
        {"Form2Tokyo", 2, 13, 201805, {{1, 20, "67", "", 0, "", 1, 1, 1000, 300}},
         {{"I12", ""}, {"B20", ""}, {"J14", "1"}, {"R14", "1,000"}}},
        // Seven different public expenses: the seventh finds no slot.
        {"Form2SeventhLaw", 2, 13, 201203,
         {{2, 10, "", "", 51, "", 1, 1, 100, 10}, {2, 10, "", "", 52, "", 2}, {2, 10, "", "", 53, "", 3},
          {2, 10, "", "", 54, "", 4}, {2, 10, "", "", 55, "", 5}, {2, 10, "", "", 56, "", 6}, {2, 10, "", "", 57, "", 7}},
         {{"B30", "51"}, {"AB30", "10"}, {"X30", ""}, {"B40", "56"}, {"J40", "6"}, {"B42", ""}, {"J42", ""}}},
        {"Form3General", 3, 40, 201805,
         {{1, 10, "39", "", 0, "", 2, 5, 50000, 5000}, {1, 20, "39", "", 0, "", 1, 2, 20000, 2000},
          {2, 20, "", "", 54, "難病", 1, 2, 2000, 200}},
         {{"B2", "平成  30  年  5  月分"}, {"E4", "39400016"}, {"E5", "各広域連合　殿"}, {"B12", "39 後期高齢９割"},
          {"J12", "2"}, {"X12", "5,000"}, {"J14", "1"}, {"B21", "54(難病)"}, {"J21", "1"}, {"X21", "200"}}},
        {"Form3Aichi", 3, 23, 201805,
         {{1, 10, "39", "", 0, "", 2, 5, 50000, 5000}, {2, 10, "", "", 54, "難病", 2}, {2, 20, "", "", 51, "", 3}},
         {{"P1", "平成 30 年 5 月分"}, {"O23", "3"}, {"R23", "9"}, {"AJ23", "6"}, {"C11", "各広域連合　殿"},
          {"AS23", "0"}, {"BK23", "6"}, {"AV7", "東京都新宿区"}, {"C24", "平成 30 年 6 月 10 日"}, {"U38", "2"},
          {"Z38", "5"}, {"AH40", "50,000"}, {"AX40", "5,000"}, {"D59", "5"}, {"B21", ""}}},
        {"Form2Nagasaki", 2, 42, 201805,
         {{1, 10, "67", "", 0, "", 3, 9, 90000, 27000}, {2, 10, "", "", 54, "難病", 1, 4, 4000, 400}},
         {{"F1", "平成  30  年  5  月分"}, {"E4", "4"}, {"J4", "5"}, {"E3", "福岡市国保"}, {"X3", "0123456"},
          {"U9", "青空 一郎"}, {"B10", "平成  30  年  6  月  10  日"}, {"J13", "3"}, {"M13", "9"}, {"P13", "90,000"},
          {"U13", "27,000"}, {"A30", "難病\n54"}, {"C30", "難病\n00"}, {"J30", "1"}, {"U30", "400"}}},
    };
}

// Adds to the forms host a way to build a form model directly, without statements, and to write it
// through the Excel report into a folder of its own.
class FormWriterHost : public FormsHost {
protected:
    explicit FormWriterHost(db::EngineKind engine) : FormsHost(engine) {}

    static std::unique_ptr<TZLRyoyohiSeikyusyoYoshiki> formOf(int AYoshiki, int AMonth, const std::vector<Line>& ALines)
    {
        auto form = std::make_unique<TZLRyoyohiSeikyusyoYoshiki>();
        // The claim month is one later than the service month, so 201805 is opened as June 2018.
        form->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::incMonth(monthOf(AMonth), 1));
        form->TaisyoNentuki->SetDate(monthOf(AMonth));
        form->YoshikiNo->SetNumber(AYoshiki);
        // Six digits on purpose: the sheets show 0123456, so the writer has to put the zero in
        // front.
        form->StationCd->SetText(QStringLiteral("123456"));
        form->JigyosyoAddr->SetText(QStringLiteral("東京都新宿区"));
        form->JigyosyoName->SetText(QStringLiteral("青空訪問看護ステーション"));
        form->JigyosyoTel->SetText(QStringLiteral("03-1111-2222"));
        form->JigyosyaName->SetText(QStringLiteral("青空 一郎"));
        // The number, prefecture and name follow from the form kind alone, not from the prefecture
        // given to write. Form2Tokyo, for example, is written for 13 from a model that says 40.
        const char* number = AYoshiki == 1 ? "06130012" : AYoshiki == 2 ? "67400015" : "39400016";
        form->HokensyaNo->SetText(QString::fromLatin1(number));
        form->HokensyaTodofuken->SetText(AYoshiki == 1 ? QStringLiteral("13") : QStringLiteral("40"));
        form->HokensyaName->SetText(AYoshiki == 2 ? QStringLiteral("福岡市国保") : QStringLiteral("協会けんぽ東京"));
        for (const Line& l : ALines) {
            auto& line = *zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(form->RyoyohiSeikyusyoMeisaiList->ZXAdd());
            line.HknKhiKbn->SetNumber(l.kind);
            line.Kubun->SetNumber(l.kubun);
            line.HobetuNo->SetText(QString::fromLatin1(l.hobetu));
            line.SyokumuRiyu->SetText(QString::fromLatin1(l.syokumu));
            // An unset law stays null instead of becoming law 0.
            if (l.law != 0)
                line.KouhiHoubetu->SetNumber(l.law);
            line.KouhiName->SetText(QString::fromUtf8(l.name));
            line.Kensu->SetNumber(l.kensu);
            line.Nissu->SetNumber(l.nissu);
            line.Kingaku1->SetNumber(l.kingaku1);
            line.Kingaku2->SetNumber(l.kingaku2);
            if (l.law2 != 0) {
                line.K2KouhiHoubetu->SetNumber(l.law2);
                line.K2KouhiName->SetText(QString::fromUtf8(l.name2));
                line.K2Kensu->SetNumber(l.kensu2);
                line.K2Kingaku1->SetNumber(l.kingaku1b);
                line.K2Kingaku2->SetNumber(l.kingaku2b);
            }
        }
        return form;
    }

    // The prefecture goes to the report and to the choice of template alike, so the two cannot
    // disagree. The name has to differ between two writes of one test, since both go to the same
    // folder.
    WrittenForm write(TZLRyoyohiSeikyusyoYoshiki& AForm, int ATodofuken, const QString& AName,
                      TZLRyoyohiSeikyuKanriView* AView = nullptr, const QString& AShot = QString())
    {
        TZLRyoyohiSeikyusyoExcelRep rep;
        rep.SeikyuDate->SetDate(ymd(2018, 6, 10));
        rep.TodofukenNum->SetNumber(ATodofuken);
        // Null is allowed and means there are no claims of the month to count certificates from.
        rep.SeikyuKanriView = AView;
        return writeForm(rep, &AForm,
                         TZLRyoyohiSeikyusyoExcelRep::TemplateName(int(AForm.YoshikiNo->Number()), ATodofuken,
                                                                   AForm.TaisyoNentuki->AsYYYYMM()),
                         work.path(), AName, AShot);
    }

    // Belongs to the test's host and removes its folder with all written files when it is
    // destroyed.
    QTemporaryDir work;
};

class ClaimFormWriterTest : public zxtest::OnEngines<FormWriterHost, std::tuple<db::EngineKind, FormCase>> {};

// The form goes the whole way from model to template to the sheet that is read back, and the cells
// are compared as displayed text, so thousands separators and Japanese-era dates count: 2018
// appears as 平成 30.
TEST_P(ClaimFormWriterTest, TheFormModelFillsTheCellsOfItsLayout)
{
    const FormCase& c = std::get<1>(GetParam());
    auto form = formOf(c.yoshiki, c.month, c.lines);
    const std::string name = c.name;
    // Only these two cases pass a shot name; the others leave it empty.
    const bool shot = name == "Form1" || name == "Form2Fukuoka";
    const WrittenForm written = write(*form, c.todofuken, QString::fromLatin1(c.name), nullptr,
                                      shot ? QString::fromLatin1(c.name) : QString());
    ASSERT_FALSE(written.rows.isEmpty());
    // Inside this loop name is the cell address and hides the case name above, which is why the
    // message uses c.name.
    for (const auto& [name, text] : c.cells)
        EXPECT_EQ(written.cell(QString::fromLatin1(name)), QString::fromUtf8(text)) << c.name << " " << name;
    ASSERT_NE(written.book, nullptr);
    // The sheet must open with its first cell selected, whatever cells were filled last.
    EXPECT_EQ(office::cellName(written.book->sheet(0).selectedCell()), QStringLiteral("A1"));
}

INSTANTIATE_TEST_SUITE_P(Forms, ClaimFormWriterTest, db::testing::casesOnEngines(::testing::ValuesIn(formCases())),
                         db::testing::engineAndCaseName<FormCase>([](const ::testing::TestParamInfo<FormCase>& info) {
                             // The result ends up in the gtest name, so the case names here follow
                             // the same rule of unique letters and digits.
                             return std::string(info.param.name);
                         }));

class ClaimFormShapesTest : public zxtest::OnEngines<FormWriterHost> {};

TEST_P(ClaimFormShapesTest, FukuokaShowsTheExtraShapesOfTheGeneralLayoutAndOtherPrefecturesHideThem)
{
    // Form 2 and form 3 have their own sets of shapes, and each set is looked up only in the sheet
    // of its form.
    const QStringList form2{QStringLiteral("shpIppanTeisyotokuS"), QStringLiteral("shpIppanTeisyotokuK"),
                            QStringLiteral("shpIppan7wariS"), QStringLiteral("shpIppan7wariK"),
                            QStringLiteral("shpIppan6saiS"), QStringLiteral("shpIppan6saiK"),
                            QStringLiteral("shpTaisyokuHonninS"), QStringLiteral("shpTaisyokuHonninK"),
                            QStringLiteral("shpTaisyokuHifuyoS"), QStringLiteral("shpTaisyokuHifuyoK"),
                            QStringLiteral("shpTaisyo6saiS"), QStringLiteral("shpTaisyo6saiK"),
                            QStringLiteral("shpTaisyokuHonninTitle"), QStringLiteral("shpTaisyokuHifuyoTitle"),
                            QStringLiteral("shpTaisyo6saiTitle")};
    const QStringList form3{QStringLiteral("shp9wariS"), QStringLiteral("shp9wariK"), QStringLiteral("shp7wariS"),
                            QStringLiteral("shp7wariK"), QStringLiteral("shp9wariTitle"), QStringLiteral("shp7wariTitle")};
    // No lines are given: whether the shapes show depends on the prefecture alone. One model is
    // written twice, for 40 and for 13.
    for (const auto& [yoshiki, names] : {std::pair{2, form2}, std::pair{3, form3}}) {
        auto form = formOf(yoshiki, 201805, {});
        const WrittenForm fukuoka = write(*form, 40, QStringLiteral("fukuoka%1").arg(yoshiki));
        EXPECT_EQ(fukuoka.shown(names), names) << yoshiki;
        const WrittenForm tokyo = write(*form, 13, QStringLiteral("tokyo%1").arg(yoshiki));
        ASSERT_NE(tokyo.book, nullptr);
        EXPECT_EQ(tokyo.shown(names), QStringList()) << yoshiki;
        // The shapes are hidden and not deleted, so both sheets hold the same number of them.
        EXPECT_EQ(tokyo.book->sheet(0).shapeNames().size(), fukuoka.book->sheet(0).shapeNames().size());
    }
}

// The counts come from the view's claims and not from the form's own lines. Each claim that must
// not count carries a payer that would raise I86 above 2 if its filter failed.
TEST_P(ClaimFormShapesTest, AichiCountsTheCertificatesOfItsNationalHealthClaimsOfTheInsurer)
{
    insurer(7, 67230017, QStringLiteral("名古屋市国保"));
    insurer(8, 67230025, QStringLiteral("豊橋市国保"));
    TZLRyoyohiSeikyuKanriView view;
    // Adds a claim straight to the view's list, which keeps it; a result of 0 leaves the field
    // unset.
    const auto add = [&](const char* kind, const char* pref, int insurerID, const char* kohi1, const char* kohi2,
                         int kekka) {
        auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(view.RyoyohiSeikyuKanriList->ZXAdd());
        claim.HokenSyurui1->SetText(QString::fromLatin1(kind));
        claim.Todofuken->SetText(QString::fromLatin1(pref));
        claim.HokensyaID->SetNumber(insurerID);
        claim.KohiFutanCD1->SetText(QString::fromLatin1(kohi1));
        claim.KohiFutanCD2->SetText(QString::fromLatin1(kohi2));
        if (kekka != 0)
            claim.SeikyuKekka->SetNumber(kekka);
    };
    // Counts twice, since its two payers fall into different groups: 20 goes to I86 and 30 to
    // AM86.
    add("2", "23", 7, "20", "30", 0); // one ordinary, one separate
    // Brings I86 to its final 2. Kind 5 counts along with kind 2.
    add("5", "23", 7, "10", "", 0);   // retired: ordinary
    add("2", "23", 7, "99", "", 0);   // a programme the master does not know
    add("2", "23", 7, "20", "", 1);   // returned
    add("2", "13", 7, "20", "", 0);   // another prefecture
    add("1", "23", 7, "20", "", 0);   // social insurance
    // Same payers as the first claim, so only the insurer keeps it out; without that check I86
    // would be 3 and AM86 2.
    add("2", "23", 8, "20", "30", 0); // another insurer
    auto form = formOf(2, 201805, {{1, 10, "67", "", 0, "", 2, 4, 40000, 12000}, {2, 10, "", "", 54, "難病", 1}});
    // formOf sets no insurer ID, so the number is what ties the form to insurer 7. The name is
    // left as it was, and G14 therefore still shows 福岡市国保.
    form->HokensyaNo->SetText(QStringLiteral("67230017"));
    const WrittenForm written = write(*form, 23, QStringLiteral("aichi"), &view);
    ASSERT_FALSE(written.rows.isEmpty());
    // The insurer number and the station code are spread one digit to a cell: AI24 and BC24 hold
    // the first and last digit of 230017, BO24 and CM24 those of 0123456.
    const std::pair<const char*, const char*> cells[] = {
        {"I86", "2"}, {"AM86", "1"}, {"AI24", "2"}, {"BC24", "7"}, {"G14", "福岡市国保　殿"}, {"AE35", "2"},
        {"AU35", "4"}, {"BF37", "40,000"}, {"CA37", "12,000"}, {"J3", "平成  30  年  5  月分"}, {"BO24", "0"},
        {"CM24", "6"}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(written.cell(QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    // No view: nothing counted.
    const WrittenForm alone = write(*form, 23, QStringLiteral("aichiAlone"));
    // The cell stays blank here and does not show a zero.
    EXPECT_EQ(alone.cell(QStringLiteral("I86")), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimFormShapesTest, db::testing::testEngines(), db::testing::engineTestName);

TEST(ClaimFormTemplates, TheTemplateOfEachFormLayoutAndPeriod)
{
    struct Case {
        int yoshiki, todofuken, month;
        const char16_t* name;
    };
    // The general templates change with April 2012: 201203 still takes the older file and 201204
    // the one marked H24. Prefectures 23 and 42 have their own files for forms 2 and 3, and form 3
    // of 23 gets its file even for 201105. Form 1 has no prefecture file, so 23 and 42 use the
    // general one.
    const Case cases[] = {
        {1, 23, 201204, u"訪問看護療養費請求書1_H24.zxt"}, {1, 23, 201203, u"訪問看護療養費請求書1.zxt"},
        {2, 23, 201805, u"訪問看護療養費請求書2_愛知.zxt"}, {3, 23, 201105, u"訪問看護療養費請求書3_愛知.zxt"},
        {2, 42, 201805, u"訪問看護療養費請求書2_長崎.zxt"}, {3, 42, 201805, u"訪問看護療養費請求書3_長崎.zxt"},
        {1, 42, 201805, u"訪問看護療養費請求書1_H24.zxt"}, {2, 40, 201805, u"訪問看護療養費請求書2_H24.zxt"},
        {3, 13, 201203, u"訪問看護療養費請求書3.zxt"}, {2, 13, 201203, u"訪問看護療養費請求書2.zxt"}};
    for (const Case& c : cases) {
        const QString name = TZLRyoyohiSeikyusyoExcelRep::TemplateName(c.yoshiki, c.todofuken, c.month);
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << c.yoshiki << "/" << c.todofuken << "/" << c.month;
        // A correct name is not enough: the file must also be in the template folder, or writing
        // that form would have nothing to start from.
        EXPECT_TRUE(QFile::exists(QDir(claimTemplateFolder()).filePath(name))) << name.toStdString();
    }
}

} // namespace
