// The letter writer: the template by layout and addressee, and the cells and shapes of
// each addressee's sheet filled into our shipped templates and read back by LibreOffice.

#include "modules/nursing/plans/ZLJyohoTeikyoExcelRep.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

// Fills letters into copies of the shipped templates and checks the saved workbook's cells and
// shapes. letter() and masters() supply fixed input without a database, and fill() picks the
// template by the letter, copies it, runs the writer and returns what was read back. A test can
// change the writer's input through a callback, or put text into the copy before the writer opens
// it. The first test looks only at the choice of template, the other two at the filled sheets.
QString templateFolder()
{
    const QString environment = qEnvironmentVariable("TESSIVANE_SOURCE_DIR");
    // Unset and empty are treated alike: both fall back to the path compiled in, while any other
    // value points the tests at another source tree.
    const QString tree = environment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : environment;
    return tree + QStringLiteral("/resources/templates/訪問看護");
}

// The text members hold short, mostly distinct words, so a cell's content tells which member was
// written there.
std::unique_ptr<TZLKangoJyohoteikyo> letter(const char* layout, const char* addressee)
{
    auto l = std::make_unique<TZLKangoJyohoteikyo>();
    l->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
    l->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
    l->SyosikiKbn->SetText(QString::fromLatin1(layout));
    l->JyohoTeikyoSakiKbn->SetText(QString::fromLatin1(addressee));
    l->JyohoTeikyoSakiName->SetText(QStringLiteral("中央市長"));
    l->SakuseiDate->SetDate(rtl::encodeDate(2024, 5, 20));
    l->NinteiNo->SetNumber(3);
    l->Syokugyo->SetText(QStringLiteral("無職"));
    l->Syusyobyo->SetText(QStringLiteral("脳梗塞"));
    // Grade 2 is expected to show the shape 移動_一部介助, and the grade 3 on the next line 整容_全面介助. The
    // other daily-living grades stay unset.
    l->JirituKbnIdo->SetText(QStringLiteral("2"));
    l->JirituKbnSeiyo->SetText(QStringLiteral("3"));
    l->ByojyoSyogai->SetText(QStringLiteral("病状"));
    l->HoumonNissu->SetNumber(4);
    l->HoumonKaisu->SetNumber(6);
    l->SeikatuRizum->SetText(QStringLiteral("リズム"));
    l->FukuyakuJyokyo->SetText(QStringLiteral("服薬"));
    l->TaijinKankei->SetText(QStringLiteral("対人"));
    l->Kazoku->SetText(QStringLiteral("家族"));
    l->KangoMondai->SetText(QStringLiteral("問題"));
    l->KazokuInfo->SetText(QStringLiteral("介護者"));
    l->KangoNaiyo->SetText(QStringLiteral("看護"));
    l->IryoCareRyuiJiko->SetText(QStringLiteral("留意"));
    l->HituyoFukusiService->SetText(QStringLiteral("福祉"));
    l->SonotaTokki->SetText(QStringLiteral("特記"));
    l->SyobyoKeika->SetText(QStringLiteral("経過"));
    l->KioReki->SetText(QStringLiteral("既往"));
    l->SonotaRiyoService->SetText(QStringLiteral("他サービス"));
    l->NyuinNyusyoIryoKikan->SetText(QStringLiteral("入院先"));
    return l;
}

void masters(TZLJyohoTeikyoExcelRep& rep)
{
    rep.OfficeAddress = QStringLiteral("東京都中央区1-1");
    rep.ProviderName = QStringLiteral("医療法人あおば");
    rep.OfficeName = QStringLiteral("あおば訪問看護");
    rep.OfficeTel = QStringLiteral("03-1234-5678");
    rep.OfficeDaihyo = QStringLiteral("管理 太郎");
    // 9 March 1940 appears on the sheet as year 15 of 昭和, month 03, day 09. The age is 84, as the
    // birthday has passed by the creation date of 20 May 2024.
    rep.BirthDate = rtl::encodeDate(1940, 3, 9);
    rep.Address = QStringLiteral("東京都港区2-2");
    rep.RecipientTel = QStringLiteral("03-9999-0000");
    rep.SeibetuCD = QStringLiteral("2");
    // Together with the letter's NinteiNo of 3 this code shows 要支援２. The last test changes each of
    // the two in turn.
    rep.YokaigoCD = QStringLiteral("9");
    rep.PhysicianFound = true;
    rep.SyujiiName = QStringLiteral("鈴木 一郎");
    rep.IryouKikanName = QStringLiteral("中央病院");
    rep.IryouKikanAddress = QStringLiteral("東京都千代田区3-3");
}

// What one filled sheet looks like: the cell texts as LibreOffice reads them, and the workbook
// itself for the visibility of its shapes.
struct Filled {
    QList<QStringList> rows;
    std::unique_ptr<office::TemplateWorkbook> book;

    QString cell(const char* name) const
    {
        const auto address = office::parseCellAddress(QString::fromLatin1(name));
        // A name that does not parse and a cell outside the rows read both count as empty, so an
        // expected empty text matches them too. The indexes start at 0: A5 is row 4, column 0.
        if (!address || address->row >= rows.size() || address->column >= rows[address->row].size())
            return QString();
        return rows[address->row][address->column];
    }
    // A missing workbook, or a shape the sheet gives no visibility for, counts as hidden.
    bool visible(const QString& shape) const { return book && book->sheet(0).shapeVisible(shape).value_or(false); }
};

// Fills the letter into a copy of its shipped template, with the cells given written
// into the copy first.
Filled fill(TZLKangoJyohoteikyo& l, const QDir& folder, const std::function<void(TZLJyohoTeikyoExcelRep&)>& setUp = {},
            const std::map<QString, QString>& preset = {})
{
    Filled filled;
    const QString name = fGetJyohoteikyoTemplateFileName(l);
    EXPECT_FALSE(name.isEmpty());
    const QString copy = folder.filePath(name);
    // QFile::copy does not overwrite, and the cases of a test share one folder, so an earlier copy
    // has to go first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(templateFolder() + QLatin1Char('/') + name, copy));
    // The texts are saved into the copy before the writer opens it, so to the writer they are part
    // of the template.
    if (!preset.empty()) {
        QString error;
        auto book = office::TemplateWorkbook::open(copy, error);
        EXPECT_TRUE(book) << error.toStdString();
        for (const auto& [cell, text] : preset)
            book->sheet(0).setText(cell, text);
        EXPECT_TRUE(book->saveAs(copy));
    }
    TZLJyohoTeikyoExcelRep rep;
    rep.Quiet = true;
    // The defaults come first so that setUp can override them, and both come before TemplateOpen,
    // which receives the letter to fill in.
    masters(rep);
    if (setUp)
        setUp(rep);
    rep.TemplateOpen(copy, folder.path(), &l);
    EXPECT_NE(rep.WorkBook(), nullptr);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and the empty result goes back: its cells read as empty and its shapes as hidden.
    if (rep.WorkBook() == nullptr)
        return filled;
    const QString out = folder.filePath(QStringLiteral("letter.xlsx"));
    EXPECT_TRUE(rep.ExcelSaveAs(out));
    filled.rows = office::testing::sheetAsRead(out);
    QString error;
    filled.book = office::TemplateWorkbook::open(out, error);
    return filled;
}

TEST(LetterWriter, TheTemplateFollowsLayoutAndAddressee)
{
    struct Case {
        const char* layout;
        const char* addressee;
        const char16_t* name;
    };
    // Layouts 5 and empty use the older names and have templates for addressees 1 and 2 only.
    // Layouts 6 to 8 use the _H30 names and cover addressees 1 to 4; an addressee of 5 gives an
    // empty name.
    const Case cases[] = {
        {"5", "1", u"医_訪問看護の情報提供書（市町村等宛）.zxt"},
        {"", "2", u"医_訪問看護の情報提供書（保健所長宛）.zxt"},
        {"5", "3", u""},
        {"5", "4", u""},
        {"6", "1", u"医_訪問看護の情報提供書（市町村等宛）_H30.zxt"},
        {"7", "2", u"医_訪問看護の情報提供書（保健所長宛）_H30.zxt"},
        {"8", "3", u"医_訪問看護の情報提供書（学校宛）_H30.zxt"},
        {"6", "4", u"医_訪問看護の情報提供書（医療機関宛）_H30.zxt"},
        {"8", "5", u""},
    };
    for (const Case& c : cases) {
        const auto l = letter(c.layout, c.addressee);
        const QString name = fGetJyohoteikyoTemplateFileName(*l);
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << c.layout << "/" << c.addressee;
        // With an empty name the path would be the folder itself, which exists, so the check would
        // say nothing.
        if (!name.isEmpty()) {
            EXPECT_TRUE(QFile::exists(templateFolder() + QLatin1Char('/') + name)) << name.toStdString();
        }
    }
}

TEST(LetterWriter, EachAddresseesSheetGetsItsCells)
{
    struct Case {
        const char* layout;
        const char* addressee;
        // The keys are pointers and are ordered as such, not by their text. That is enough for
        // walking through the pairs, but a lookup by cell name would not work.
        std::map<const char*, QString> cells;
    };
    const QString oldNote = QStringLiteral("1　必要が有る場合には、続紙に記載して添付すること。");
    const QString newNote = QStringLiteral("必要が有る場合には、続紙に記載して添付すること。");
    // Only the cells listed are compared. The same text moves with layout and addressee: 看護 stands
    // in I37 for 8/1, I33 for 5/1, I39 for 8/2, I35 for 8/3 and C49 for 8/4. Hospital and
    // physician share I20 for addressee 1, but take separate rows for addressee 4. Empty entries
    // make sure that a cell used by another sheet stays blank.
    const Case cases[] = {
        {"8", "1",
         {{"A5", QStringLiteral("中央市長 殿")}, {"I14", QStringLiteral("山田 花子 様")}, {"BB15", QStringLiteral("無職")},
          {"I16", QStringLiteral("東京都港区2-2")}, {"I18", QStringLiteral("03-9999-0000")},
          {"I20", QStringLiteral("中央病院  鈴木 一郎")}, {"I21", QStringLiteral("東京都千代田区3-3")}, {"I22", QString()},
          {"I23", QStringLiteral("脳梗塞")}, {"I30", QStringLiteral("病状")}, {"BF32", QStringLiteral("4")},
          {"BL32", QStringLiteral("6")}, {"I33", QStringLiteral("介護者")}, {"I37", QStringLiteral("看護")},
          {"I43", QStringLiteral("福祉")}, {"I49", QStringLiteral("特記")}, {"B56", newNote},
          {"AX11", QStringLiteral("03-1234-5678")}, {"AX12", QStringLiteral("管理 太郎")},
          {"AD15", QStringLiteral("15")}, {"AH15", QStringLiteral("03")}, {"AL15", QStringLiteral("09")},
          {"AR15", QStringLiteral("84")}}},
        {"5", "1",
         {{"I33", QStringLiteral("看護")}, {"I37", QString()}, {"I39", QStringLiteral("福祉")},
          {"I45", QStringLiteral("特記")}, {"B56", oldNote}}},
        {"8", "2",
         {{"B26", QStringLiteral("リズム")}, {"B28", QStringLiteral("服薬")}, {"B30", QStringLiteral("対人")},
          {"BM34", QStringLiteral("4")}, {"BL32", QString()}, {"I35", QStringLiteral("介護者")},
          {"I39", QStringLiteral("看護")}, {"I43", QStringLiteral("福祉")}, {"I49", QStringLiteral("特記")},
          {"B55", newNote}, {"BB15", QStringLiteral("無職")}}},
        {"8", "3",
         {{"BB15", QString()}, {"B28", QStringLiteral("リズム")}, {"B30", QStringLiteral("服薬")},
          {"B32", QStringLiteral("家族")}, {"BM34", QStringLiteral("4")}, {"I35", QStringLiteral("看護")},
          {"I39", QStringLiteral("留意")}, {"I43", QStringLiteral("特記")}, {"I23", QStringLiteral("脳梗塞")},
          {"I24", QStringLiteral("経過")}, {"B50", newNote}}},
        {"8", "4",
         {{"A10", QStringLiteral("入院先")}, {"I20", QStringLiteral("鈴木 一郎")}, {"I21", QStringLiteral("中央病院")},
          {"I22", QStringLiteral("東京都千代田区3-3")}, {"I23", QString()}, {"I24", QStringLiteral("脳梗塞")},
          {"I25", QStringLiteral("既往")}, {"I30", QStringLiteral("他サービス")}, {"C33", QStringLiteral("リズム")},
          {"C37", QStringLiteral("服薬")}, {"C41", QStringLiteral("家族")}, {"C45", QStringLiteral("問題")},
          {"C49", QStringLiteral("看護")}, {"C54", QStringLiteral("留意")}, {"C60", QStringLiteral("特記")},
          {"C53", QStringLiteral("（ケア時の具体的な方法や留意点、継続すべき看護等）")}, {"B65", newNote},
          {"BM34", QString()}}},
        {"7", "4",
         {{"C53", QStringLiteral("（具体的ケア方法における留意点、継続すべき看護等）")}, {"B65", oldNote}}},
    };
    QTemporaryDir temporary;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "/" + c.addressee);
        auto l = letter(c.layout, c.addressee);
        const Filled filled = fill(*l, QDir(temporary.path()));
        for (const auto& [cell, text] : c.cells)
            EXPECT_EQ(filled.cell(cell), text) << cell;
        // Address, blank line, provider and office share one cell.
        EXPECT_EQ(filled.cell("AP7"), QStringLiteral("東京都中央区1-1\n\n医療法人あおば\nあおば訪問看護"));
        // 2024 is year 6 of 令和, written with two digits.
        EXPECT_TRUE(filled.cell("BC2").contains(QStringLiteral("06")));
        EXPECT_TRUE(filled.visible(QStringLiteral("性別_女")));
        EXPECT_FALSE(filled.visible(QStringLiteral("性別_男")));
        EXPECT_TRUE(filled.visible(QStringLiteral("Birth昭和")));
        EXPECT_FALSE(filled.visible(QStringLiteral("Birth平成")));
        // The sheet for addressee 3 shows no care level, although the input is the same as for the
        // others.
        const bool levels = QString::fromLatin1(c.addressee) != QStringLiteral("3");
        EXPECT_EQ(filled.visible(QStringLiteral("要支援２")), levels);
        EXPECT_FALSE(filled.visible(QStringLiteral("要介護１")));
        // The daily-living grades are set on each letter, but their shapes show only for addressee
        // 1.
        const bool dailyLiving = QString::fromLatin1(c.addressee) == QStringLiteral("1");
        EXPECT_EQ(filled.visible(QStringLiteral("移動_一部介助")), dailyLiving);
        EXPECT_EQ(filled.visible(QStringLiteral("整容_全面介助")), dailyLiving);
        EXPECT_FALSE(filled.visible(QStringLiteral("移動_自立")));
    }
}

TEST(LetterWriter, TheOfficeCellsKeepATemplatesTextAndAnEmptyDateShowsItsPlaceholder)
{
    QTemporaryDir temporary;
    auto l = letter("8", "1");
    l->SakuseiDate->Clear();
    l->HoumonKaisu->Clear();
    // With -1 the sheet marks 自立 instead of 要支援２, even though masters() still supplies care level
    // code 9.
    l->NinteiNo->SetNumber(-1);
    const Filled filled = fill(
        *l, QDir(temporary.path()),
        [](TZLJyohoTeikyoExcelRep& rep) {
            // 1 June 2019 falls in 令和, which began on 1 May 2019 and is the era written out as
            // text below.
            rep.BirthDate = rtl::encodeDate(2019, 6, 1);
            // The physician's and hospital's names remain set; this flag alone keeps them out, and
            // I20 keeps the template's text.
            rep.PhysicianFound = false;
        },
        {{QStringLiteral("AX11"), QStringLiteral("本部の電話")}, {QStringLiteral("BL32"), QStringLiteral("回")},
         {QStringLiteral("I20"), QStringLiteral("主治医欄")}});
    EXPECT_EQ(filled.cell("BC2"), QStringLiteral("　　　　年　　月　　日"));
    // The office telephone is set, yet text already in the cell wins. AX12 had no preset text and
    // is filled as usual.
    EXPECT_EQ(filled.cell("AX11"), QStringLiteral("本部の電話"));
    EXPECT_EQ(filled.cell("AX12"), QStringLiteral("管理 太郎"));
    // Without a visit count the template's own text stays, rather than being blanked or replaced
    // by 0.
    EXPECT_EQ(filled.cell("BL32"), QStringLiteral("回"));
    EXPECT_EQ(filled.cell("I20"), QStringLiteral("主治医欄"));
    // The birth date is known, but without a creation date there is no day to count the age to.
    EXPECT_EQ(filled.cell("AR15"), QString());
    // An era without a mark is written out; the marks' letters go.
    EXPECT_EQ(filled.cell("Z15"), QStringLiteral("令和"));
    EXPECT_EQ(filled.cell("R15"), QString());
    EXPECT_EQ(filled.cell("W15"), QString());
    for (const char16_t* era : {u"明治", u"大正", u"昭和", u"平成"})
        EXPECT_FALSE(filled.visible(QStringLiteral("Birth") + QString::fromUtf16(era)));
    EXPECT_TRUE(filled.visible(QStringLiteral("自立")));
    EXPECT_FALSE(filled.visible(QStringLiteral("要支援２")));

    auto bare = letter("8", "2");
    const Filled office = fill(*bare, QDir(temporary.path()), [](TZLJyohoTeikyoExcelRep& rep) {
        rep.OfficeAddress.clear();
        rep.ProviderName.clear();
        rep.YokaigoCD.clear();
    });
    // With address and provider empty the office name stands alone, without the line breaks that
    // would otherwise come before it.
    EXPECT_EQ(office.cell("AP7"), QStringLiteral("あおば訪問看護"));
    // NinteiNo is 3 again here, but with the care level code empty neither mark is shown.
    EXPECT_FALSE(office.visible(QStringLiteral("自立")));
    EXPECT_FALSE(office.visible(QStringLiteral("要支援２")));
}

} // namespace
