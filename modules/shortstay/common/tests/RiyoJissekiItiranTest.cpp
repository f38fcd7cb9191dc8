// The usage results list filled into the shipped template and read back by LibreOffice:
// the header, each recipient's block of six rows (registration lines, a row of marks per
// month, the month's counts and amount), and the totals.
//
// Office 1 (木漏れ日苑), fiscal year 2014 quarter 4 (January to March 2015):
//   A (registered: ward 北, card N-1, stage "3", 2015/01/10):
//     January  5th basic with transport, 6th welfare, 10th basic twice
//              -> ○ 3, ◎ 1, 送 1: 3 x 2,900 + 5,800 + 600 = 15,100;
//     February 27th transport without a stay (no mark, no count), 28th basic with transport
//              -> ○ 1, 送 1: 3,500;
//     March    31st welfare with transport -> ◎ 1, 送 1: 6,400;
//   B (no registration): February 2nd basic -> 2,900;
//   C (card C-9 only, stage "12"): March 3rd welfare -> 5,800.
// Totals: ○ 5, ◎ 3, 送 3; 14,500 + 17,400 + 1,800 = 33,700.

#include "modules/shortstay/common/ZORiyoJissekiExcelRep.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/tests/ShortStayTemplates.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

const QString A = QStringLiteral("100000000000001");
const QString B = QStringLiteral("100000000000002");
const QString C = QStringLiteral("100000000000003");

class RiyoJissekiItiranTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("OPTIONS"));
        auto* office = zx::zx_cast<TZBJigyosyo>(offices.JigyosyoList->ZXAdd());
        office->CJisyoCD->SetNumber(1);
        office->CorpName()->SetText(QStringLiteral("木漏れ日苑"));
        const char* names[][3] = {{"100000000000001", "アオキ", "青木"},
                                  {"100000000000002", "イノウエ", "井上"},
                                  {"100000000000003", "ウエダ", "上田"}};
        for (const auto& name : names)
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                    "values ('%1', '%3', '花子', '%2', 'ハナコ', '2')")
                         .arg(QString::fromUtf8(name[0]), QString::fromUtf8(name[1]), QString::fromUtf8(name[2])));
    }

    void day(const char* programme, const QString& id, const char* date, const char* kind, const char* transport)
    {
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, "
                                "サービス利用区分, 送迎利用有無) values (1, '%1', 2014, 4, '%2', TO_DATE('%3', 'YYYY/MM/DD'), "
                                "%4, '%5')")
                     .arg(QString::fromLatin1(programme), id, QString::fromLatin1(date),
                          kind ? QStringLiteral("'%1'").arg(QString::fromLatin1(kind)) : QStringLiteral("NULL"),
                          QString::fromLatin1(transport)));
    }

    void quarter(const char* programme)
    {
        day(programme, A, "2015/01/05", "1", "2");
        day(programme, A, "2015/01/06", "2", "1");
        day(programme, A, "2015/01/10", "1", "1");
        day(programme, A, "2015/01/10", "1", "1");
        day(programme, A, "2015/02/27", nullptr, "2");
        day(programme, A, "2015/02/28", "1", "2");
        day(programme, A, "2015/03/31", "2", "2");
        day(programme, B, "2015/02/02", "1", "1");
        day(programme, C, "2015/03/03", "2", "1");
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証発行区, "
                                "登録証番号, 保険料, 登録日) values (1, '%1', 2014, 4, '%2', '北', 'N-1', '3', "
                                "TO_DATE('2015/01/10', 'YYYY/MM/DD'))")
                     .arg(QString::fromLatin1(programme), A));
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証番号, "
                                "保険料) values (1, '%1', 2014, 4, '%2', 'C-9', '12')")
                     .arg(QString::fromLatin1(programme), C));
    }

    // The list of the set written from the shipped template and read back.
    QList<QStringList> list(const char* programme)
    {
        const QString name = RiyoJissekiItiranTemplateName();
        const QString templatePath = QDir(templates.path()).filePath(name);
        QFile::remove(templatePath);
        EXPECT_TRUE(QFile::copy(QDir(shortstaytest::templateFolder()).filePath(name), templatePath));
        TZOJissekiKakuninhyo set;
        set.CJigyosyoCD()->SetNumber(1);
        set.CJigyoKbn()->SetText(QString::fromLatin1(programme));
        set.CNendo()->SetNumber(2014);
        set.CSihankiKbn()->SetText(QStringLiteral("4"));
        EXPECT_TRUE(set.LoadFromDB());
        TZORiyoJissekiExcelRep writer(offices);
        writer.Quiet = true;
        writer.TemplateOpen(templatePath, work.path(), &set);
        if (writer.WorkBook() == nullptr) {
            ADD_FAILURE() << "no workbook from " << templatePath.toStdString();
            return {};
        }
        const QString filled = QDir(work.path()).filePath(QStringLiteral("filled.xlsx"));
        EXPECT_TRUE(writer.WorkBook()->saveAs(filled));
        QString error;
        const auto reopened = office::TemplateWorkbook::open(filled, error);
        EXPECT_NE(reopened, nullptr) << error.toStdString();
        if (reopened != nullptr)
            selected = reopened->activeSheet().selectedCell();
        return office::testing::sheetAsRead(filled);
    }

    TZBJigyosyoListView offices;
    // The cell the written list opens with selected (from 0).
    office::CellAddress selected{-1, -1};
    QTemporaryDir templates;
    QTemporaryDir work;
};

// The cell by its row and column as the list counts them (from 1); empty outside.
std::string at(const QList<QStringList>& rows, int row, int column)
{
    if (row < 1 || row > rows.size() || column < 1 || column > rows[row - 1].size())
        return {};
    return rows[row - 1][column - 1].trimmed().toStdString();
}

// Columns 5 to 35 of the row as "day:text" for the cells that hold a text.
std::string marks(const QList<QStringList>& rows, int row)
{
    std::string result;
    for (int column = 5; column <= 35; ++column) {
        const std::string cell = at(rows, row, column);
        if (!cell.empty())
            result += (result.empty() ? "" : " ") + std::to_string(column - 4) + ":" + cell;
    }
    return result;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

TEST_P(RiyoJissekiItiranTest, TheHeaderNamesProgrammeOfficeQuarterPricesAndToday)
{
    struct Case {
        const char* programme;
        const char* title;
        const char* prices; // AJ6 | AK6 | AL6
    } const cases[] = {
        {"1", "こもれびショートステイ事業　利用実績一覧", "2900円|5800円|600円"},
        {"2", "ゆうなぎショートステイ事業　利用実績一覧", "2500円|5000円|－"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programme);
        host.run(QStringLiteral("delete from OPTIONS.ＳＳ利用実績"));
        quarter(c.programme);
        const auto rows = list(c.programme);
        EXPECT_EQ(at(rows, 1, 14), c.title);
        EXPECT_EQ(at(rows, 6, 36) + "|" + at(rows, 6, 37) + "|" + at(rows, 6, 38), c.prices);
        EXPECT_EQ(at(rows, 3, 2), "平成 26 年度 第４四半期分　（1月～3月）");
        EXPECT_EQ(at(rows, 3, 10), "木漏れ日苑");
        EXPECT_EQ(at(rows, 3, 39), utf8(rtl::formatDateTime(u"gge\"年\"m\"月\"d\"日\"", rtl::today())));
    }
}

TEST_P(RiyoJissekiItiranTest, EachRecipientGetsHisRegistrationMarksCountsAndAmountPerMonth)
{
    quarter("1");
    const auto rows = list("1");
    TZXDate registered;
    registered.SetDate(rtl::encodeDate(2015, 1, 10));

    // A's block, rows 7 to 12.
    EXPECT_EQ(at(rows, 7, 2), "1");
    EXPECT_EQ(at(rows, 7, 3), "青木 花子");
    EXPECT_EQ(at(rows, 8, 3), "発行区: 北区");
    EXPECT_EQ(at(rows, 9, 3), "番号: N-1");
    EXPECT_EQ(at(rows, 10, 3), "保険料: ２");
    EXPECT_EQ(at(rows, 11, 3), "登録日: " + utf8(registered.WarekiShortString()));
    EXPECT_EQ(at(rows, 7, 4) + at(rows, 9, 4) + at(rows, 11, 4), "1月2月3月");
    EXPECT_EQ(marks(rows, 7), "5:○ 6:◎ 10:○");
    EXPECT_EQ(marks(rows, 8), "5:送");
    // February has 28 columns; the 27th (transport alone) stays empty.
    EXPECT_EQ(marks(rows, 9), "28:○");
    EXPECT_EQ(marks(rows, 10), "28:送");
    EXPECT_EQ(marks(rows, 11), "31:◎");
    EXPECT_EQ(marks(rows, 12), "31:送");
    // Counts (empty when none) and amounts of the three months.
    const char* months[][5] = {{"8", "3", "1", "1", "15,100 円"}, {"10", "1", "", "1", "3,500 円"},
                               {"12", "", "1", "1", "6,400 円"}};
    for (const auto& month : months) {
        const int row = std::stoi(month[0]);
        SCOPED_TRACE(row);
        EXPECT_EQ(at(rows, row, 36), month[1]);
        EXPECT_EQ(at(rows, row, 37), month[2]);
        EXPECT_EQ(at(rows, row, 38), month[3]);
        EXPECT_EQ(at(rows, row, 39), month[4]);
    }

    // B: no registration data, only number and name in column 3's block.
    EXPECT_EQ(at(rows, 13, 2), "2");
    EXPECT_EQ(at(rows, 13, 3), "井上 花子");
    for (int row = 14; row <= 18; ++row)
        EXPECT_EQ(at(rows, row, 3), "") << row;
    EXPECT_EQ(marks(rows, 15), "2:○");
    EXPECT_EQ(at(rows, 16, 39), "2,900 円");
    EXPECT_EQ(at(rows, 14, 39), "");

    // C: a card number only, and a stage without a printed text.
    EXPECT_EQ(at(rows, 20, 3), "発行区:");
    EXPECT_EQ(at(rows, 21, 3), "番号: C-9");
    EXPECT_EQ(at(rows, 22, 3), "保険料:");
    EXPECT_EQ(at(rows, 23, 3), "登録日:");
    EXPECT_EQ(marks(rows, 23), "3:◎");
    EXPECT_EQ(at(rows, 24, 39), "5,800 円");

    // The totals below the last block.
    EXPECT_EQ(at(rows, 25, 2), "合計");
    EXPECT_EQ(at(rows, 25, 36) + "|" + at(rows, 25, 37) + "|" + at(rows, 25, 38) + "|" + at(rows, 25, 39),
              "5|3|3|33,700 円");
    EXPECT_EQ(at(rows, 26, 36) + "|" + at(rows, 26, 37) + "|" + at(rows, 26, 38), "14,500 円|17,400 円|1,800 円");
    EXPECT_EQ(at(rows, 27, 2), "");
    // The list opens on the first recipient's number, B7.
    EXPECT_EQ(selected, (office::CellAddress{6, 1}));
}

TEST_P(RiyoJissekiItiranTest, ProgrammeTwoWritesNoTransport)
{
    quarter("2");
    const auto rows = list("2");
    EXPECT_EQ(marks(rows, 7), "5:○ 6:◎ 10:○");
    EXPECT_EQ(marks(rows, 8), "");
    EXPECT_EQ(marks(rows, 10), "");
    EXPECT_EQ(at(rows, 8, 38), "");
    // 3 x 2,500 + 5,000
    EXPECT_EQ(at(rows, 8, 39), "12,500 円");
    EXPECT_EQ(at(rows, 25, 38), "");
    EXPECT_EQ(at(rows, 26, 38), "");
    // 5 x 2,500 + 3 x 5,000
    EXPECT_EQ(at(rows, 25, 39), "27,500 円");
}

TEST(HokenryoStageText, PrintsTheStagesOneToTenOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "生"}, {"2", "１"}, {"10", "９"}, {"0", ""}, {"11", ""}, {"14", ""}, {"", ""}, {"x", ""}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(HokenryoStageText(QString::fromLatin1(code)).toStdString(), text) << code;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, RiyoJissekiItiranTest, db::testing::testEngines(), db::testing::engineTestName);
