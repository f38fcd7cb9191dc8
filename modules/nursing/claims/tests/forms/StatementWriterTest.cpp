// The care-cost statement written into the shipped template of its service month and
// read back by LibreOffice at the cells of each layout period, the ovals counted in
// LibreOffice's reading, the calendar's day boxes and marks and the shown text boxes
// found on the PDF our renderer prints, and the copy statement.

#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_H24.h"
#include "modules/nursing/claims/tests/forms/FormsFixture.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "platform/office/CellReference.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/PdfReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace formstest;

const QString kShots = QStringLiteral("/tmp/shots/nclaim64b");

QString templateFolder()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護");
}

class StatementHost : public FormsHost {
protected:
    explicit StatementHost(db::EngineKind engine) : FormsHost(engine) {}

    void SetUp() override
    {
        FormsHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 生年月日, 性別) values ('%1', "
                                "'山田', '花子', to_date('1940/05/06', 'YYYY/MM/DD'), '2')")
                     .arg(nursingtest::kRecipient));
        addOffice();
        certificate(1, 10, QStringLiteral("12136011"), QStringLiteral("1234567"));
        certificate(2, 40, QStringLiteral("19136012"), QStringLiteral("7654321"));
        certificate(3, 30, QStringLiteral("21136013"), QStringLiteral("2345678"));
    }

    void certificate(int eventID, int programme, const QString& payer, const QString& receiver)
    {
        TZLIryoRiyosyaKouhi kouhi;
        eventKeyOf(*kouhi.ZXOpenKey(), eventID);
        kouhi.KouhiFutanID->SetNumber(programme);
        kouhi.TekiyoKikan->FrDate()->SetDate(ymd(2010, 1, 1));
        kouhi.KohiFutansyaNum->SetText(payer);
        kouhi.KohiJyukyusyaNum->SetText(receiver);
        ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));
    }

    static void detail(TZLRyoyohiSeikyuKanri& claim, const char* code, int tanka, int nissu, int kingaku, int kohi1 = 0)
    {
        auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(claim.RyoyohiMeisaiList->ZXAdd());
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
        c->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::incMonth(monthOf(month), 1));
        c->ZXOpenKey()->ZXRiyosyaID()->SetText(nursingtest::kRecipient);
        c->TaisyoNentuki->SetDate(monthOf(month));
        c->JigyosyoID->SetNumber(7);
        c->StationCd->SetText(QStringLiteral("123456"));
        c->Todofuken->SetText(QStringLiteral("13"));
        c->HokensyaNo->SetText(QString::fromLatin1(number));
        c->KigoBango->SetText(QStringLiteral("記号１・番号２"));
        c->HokenSyurui1->SetText(QString::fromLatin1(kind1));
        c->HokenSyurui2->SetText(QStringLiteral("2"));
        c->HonninKazokuKbn->SetText(QStringLiteral("1"));
        c->KyufuWariaiKbn->SetNumber(3);
        c->KohiFutanCD1->SetText(QString::fromLatin1(kohi1));
        c->Tokki->SetText(QStringLiteral("28区ウ"));
        c->Syusyobyo1->SetText(QStringLiteral(" 肺炎 "));
        c->Syusyobyo2->SetText(QStringLiteral("心不全"));
        c->Syusyobyo3->SetText(QStringLiteral("糖尿病"));
        c->SyusyobyoNaiyo->SetText(QStringLiteral("経過観察"));
        c->GaitoSippeiCodeList->SetCommaText(u"05,43");
        c->KijyunKokujiSippeiUmu->SetText(QStringLiteral("2"));
        c->JinkoKokyukiUmu->SetValue(true);
        c->KikanKanyuUmu->SetValue(true);
        c->JyokusoUmu->SetValue(true);
        c->HomonDate->FrDate()->SetDate(monthOf(month) + 1);
        c->SijiKikan1->FrDate()->SetDate(monthOf(month));
        c->SijiKikan1->ToDate()->SetDate(monthOf(month) + 14);
        c->SijiKikan2->FrDate()->SetDate(monthOf(month) + 19);
        c->HomonSyuryoTime->SetTime(QStringLiteral("1230"));
        c->HomonSyuryoJyokyo->SetText(QStringLiteral("5"));
        c->HokaSyuryoNaiyo->SetText(QStringLiteral("入院のため終了"));
        c->HomonAdressKbn->SetValue(true);
        c->HomonAddress->SetText(QStringLiteral("東京都新宿区２－２"));
        c->Tokki1_Hoka_Umu->SetValue(true);
        c->Tokki1_Hoka_Naiyo->SetText(QStringLiteral("緑ステーション"));
        c->Tokki5_KaigoUmu->SetValue(true);
        c->Tokki8_DoituKinkyuUmu->SetValue(true);
        c->Tokki8_DoituKinkyuNaiyo->SetText(QStringLiteral("5日"));
        c->TokkiJiko->SetText(QStringLiteral("備考あり"));
        c->JituNissu_Hoken->SetNumber(8);
        c->JituNissu_Kohi1->SetNumber(8);
        c->GokeiHokenSeikyuKingaku->SetNumber(80000);
        c->GokeiKohiSeikyuKingaku1->SetNumber(80000);
        c->GokeiHokenFutanKingaku->SetNumber(24000);
        c->Gokei_Kohi1FutanKingaku->SetNumber(0);
        detail(*c, "991010", 5550, 4, 22200, 2220);
        detail(*c, "991320", 0, 0, 3000, 3000);
        detail(*c, "991685", 0, 0, 1500, 0);
        detail(*c, "991302", 2500, 1, 2500, 0);
        detail(*c, "991310", 3000, 7, 21000, 0);
        return c;
    }

    struct Written {
        QList<QStringList> rows;
        office::testing::PdfLayout pdf;
        int ovals = 0;
    };

    // Writes the claim into the shipped template with the writer of its month, then
    // reads it back with LibreOffice and prints it through our renderer.
    Written write(TZLRyoyohiSeikyuKanri& claim, const QString& name, const QString& mode = QString(),
                  const QString& shot = QString())
    {
        Written written;
        const int month = TZLRyoyohiMeisaiRep::MonthOf(*claim.TaisyoNentuki);
        const QString templateName = mode == QLatin1String("2") ? TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(month)
                                                                : TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(month);
        std::unique_ptr<TZLRyoyohiMeisaiRep> rep;
        if (month < 201204) {
            rep = std::make_unique<TZLRyoyohiMeisaiExcelRep>();
        } else {
            auto h24 = std::make_unique<TZLRyoyohiMeisaiExcelRep_H24>();
            h24->Mode = mode;
            rep = std::move(h24);
        }
        rep->Quiet = true;
        rep->TemplateOpen(QDir(templateFolder()).filePath(templateName), work.path(), &claim);
        EXPECT_NE(rep->WorkBook(), nullptr) << templateName.toStdString();
        if (!rep->WorkBook())
            return written;
        const QString xlsx = QDir(work.path()).filePath(name + QStringLiteral(".xlsx"));
        EXPECT_TRUE(rep->ExcelSaveAs(xlsx));
        const QString pdf = QDir(work.path()).filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(rep->ExcelSaveAsPdf(pdf));
        written.rows = office::testing::sheetAsRead(xlsx);
        written.pdf = office::testing::pdfLayout(pdf);
        const QString flat = office::testing::asFlatOpenDocument(xlsx);
        // LibreOffice reads our ovals as its shapes of the ellipse geometry.
        written.ovals = static_cast<int>(flat.count(QStringLiteral("draw:type=\"ooxml-ellipse\"")));
        if (!shot.isEmpty()) {
            QDir().mkpath(kShots);
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), pdf, kShots + u'/' + shot});
        }
        return written;
    }

    QTemporaryDir work;
};

QString cell(const QList<QStringList>& rows, const QString& name)
{
    const auto address = office::parseCellAddress(name);
    if (!address || address->row >= rows.size() || address->column >= rows[address->row].size())
        return QString();
    return QString(rows[address->row][address->column]).remove(u'\r');
}

// The cells of one layout period, by what they show.
struct MonthCase {
    int month;
    const char* kohi1;
    const char* number;
    const char* kind1;
    std::vector<std::pair<const char*, const char*>> cells; // a cell and its text ("" empty)
    std::vector<const char*> contains;                        // a cell ":" and a piece of its text
    int ovals;
};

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

class StatementMonthTest : public zxtest::OnEngines<StatementHost, std::tuple<db::EngineKind, MonthCase>> {};

TEST_P(StatementMonthTest, TheStatementIsWrittenAtTheCellsOfItsPeriod)
{
    const MonthCase& c = std::get<1>(GetParam());
    auto claim = claimFor(c.month, c.kohi1, c.number, c.kind1);
    const std::string label = std::to_string(c.month) + "/" + c.kohi1 + "/" + c.number + "/" + c.kind1;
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
    // The end state's text box is shown with its text.
    EXPECT_TRUE(written.pdf.first(QStringLiteral("入院のため終了")).has_value()) << label;
}

INSTANTIATE_TEST_SUITE_P(Months, StatementMonthTest, db::testing::casesOnEngines(::testing::ValuesIn(monthCases())),
                         db::testing::engineAndCaseName<MonthCase>([](const ::testing::TestParamInfo<MonthCase>& info) {
                             return std::to_string(info.param.month) + "_" + info.param.kohi1 + "_" +
                                    info.param.number + "_" + info.param.kind1;
                         }));

class StatementCalendarTest : public zxtest::OnEngines<StatementHost> {};

TEST_P(StatementCalendarTest, TheDaysOfTheMonthFromItsWeekdayWithTheMarksOfEachVisitOnOneSpot)
{
    // May 2018 begins on a Tuesday: day 1 is box 3, day 31 box 33. The 5th (a
    // Saturday) has the marks of IDs 3 and 7, the 9th (a Wednesday) ID 1 and an unknown ID.
    auto claim = claimFor(201805);
    claim->HomonDateSetKbn->SetText(QStringLiteral("2"));
    claim->HoumonDateOf(ymd(2018, 5, 5))->HoumonKbnList->SetStrings({QStringLiteral("3"), QStringLiteral("7")});
    claim->HoumonDateOf(ymd(2018, 5, 9))->HoumonKbnList->SetStrings({QStringLiteral("1"), QStringLiteral("x")});
    const Written written = write(*claim, QStringLiteral("calendar"), QString(), QStringLiteral("calendar-201805"));
    const auto& pdf = written.pdf;
    ASSERT_FALSE(pdf.words.empty());
    // Every day box either shows its day or is hidden: the template's "00" never prints.
    for (const auto& word : pdf.words)
        EXPECT_NE(word.text, QStringLiteral("00"));
    const auto saturday = pdf.first(QStringLiteral("土"));
    const auto wednesday = pdf.first(QStringLiteral("水"));
    const auto down = pdf.first(QStringLiteral("▽"));
    const auto building = pdf.first(QStringLiteral("建"));
    const auto circle = pdf.first(QStringLiteral("○"));
    ASSERT_TRUE(saturday && wednesday && down && building && circle);
    EXPECT_EQ(pdf.named(QStringLiteral("▽")).size(), 1u);
    EXPECT_EQ(pdf.named(QStringLiteral("○")).size(), 1u);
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
    claim->HomonDateSetKbn->SetText(QStringLiteral("1"));
    claim->HoumonDateOf(ymd(2012, 3, 31))->HoumonKbn->SetText(QStringLiteral("E"));
    const Written written = write(*claim, QStringLiteral("older"));
    const auto& pdf = written.pdf;
    const auto saturday = pdf.first(QStringLiteral("土"));
    const auto circle = pdf.first(QStringLiteral("○"));
    const auto square = pdf.first(QStringLiteral("□"));
    const auto down = pdf.first(QStringLiteral("▽"));
    ASSERT_TRUE(saturday && circle && square && down);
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
    claim->KohiFutanCD2->SetText(QStringLiteral("30"));
    claim->JituNissu_Kohi2->SetNumber(6);
    claim->GokeiKohiSeikyuKingaku2->SetNumber(12000);
    claim->Gokei_Kohi2FutanKingaku->SetNumber(1200);
    const Written copy = write(*claim, QStringLiteral("copy"), QStringLiteral("2"), QStringLiteral("copy-201805"));
    ASSERT_FALSE(copy.rows.isEmpty());
    const std::pair<const char*, const char*> cells[] = {
        {"AS20", "6"},  {"AS22", ""}, {"D100", "12,000"}, {"AM103", "1,200"}, {"AA99", ""},  {"Q16", ""},
        {"E20", ""},    {"H24", ""},  {"W89", ""},        {"L35", ""},        {"H74", ""},   {"E10", ""},
        {"F103", "2"},  {"G103", "1"}, {"M103", "3"},     {"Q103", "2"},      {"W103", "8"}, {"E17", "東京都新宿区２－２"},
        {"AC7", "0"}};
    for (const auto& [name, text] : cells)
        EXPECT_EQ(cell(copy.rows, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    // Only the end time's oval: no clinical or second-block marks.
    EXPECT_EQ(copy.ovals, 1);
    EXPECT_FALSE(copy.pdf.first(QStringLiteral("入院のため終了")).has_value());

    // The statement of the same claim leaves the separately claimed public expense out.
    const Written statement = write(*claim, QStringLiteral("statement"));
    EXPECT_EQ(cell(statement.rows, QStringLiteral("AS24")), QString());
    EXPECT_EQ(cell(statement.rows, QStringLiteral("D104")), QString());
    EXPECT_EQ(cell(statement.rows, QStringLiteral("E10")), QString());
    EXPECT_EQ(cell(statement.rows, QStringLiteral("T35")), QString()) << "public-expense cells not written";
    EXPECT_EQ(cell(statement.rows, QStringLiteral("Q35")), QStringLiteral("22,200"));
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementCalendarTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
