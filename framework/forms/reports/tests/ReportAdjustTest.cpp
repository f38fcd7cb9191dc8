/*
 * Previews a small list report and reads the finished page items to see how the settings of the
 * current call change colours, pen widths and fonts. The fixture builds a call context with a
 * staff settings object and a menu, and makes it the global gFuncParam for its own lifetime. A
 * test first sets grey levels or terminal adjustments and then calls preview(), because the
 * settings take effect during the run. The last test skips the runner and converts the fonts of a
 * bare form directly.
 */
#include "ReportTestSupport.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/forms/reports/ZXReportAdjust.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/report/Band.h"
#include "platform/report/Printables.h"

#include <QImage>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// A list report whose header carries a coloured label, a filled shape with a thin
// pen, a thin rule line and a coloured picture, previewed through a runner that the
// test leaves as every module's runner is: without adjustments of its own, so that
// the form takes those of the host context of the current call.
class ReportAdjustTest : public ::testing::Test {
protected:
    // The previous context is saved in the initialiser, before the body replaces the global, so
    // that the destructor can put it back for later tests.
    ReportAdjustTest()
        : m_previous(gFuncParam)
    {
        m_context.clKankyoSet = &m_settings;
        m_context.clMenu = &m_menu;
        gFuncParam = &m_context;
    }
    ~ReportAdjustTest() override { gFuncParam = m_previous; }

    void setGreyLevels(int ALevels) { m_settings.KankyoSyokuinSet->InsatuColorKbn->SetNumber(ALevels); }
    // Returns the object held by the menu, so changes made through it are seen by the next
    // preview.
    TZXServerInfo& terminal() { return *m_menu.SystemCtrl()->ServerInfo(); }

    // The page items of the header's printables, by name, after a preview.
    const report::Page& preview()
    {
        m_rows = sampleRows(2);
        auto form = std::make_unique<TSampleAutoList>();
        form->SetDataList(m_rows.get());
        // The items go into the header before the form is handed over, so they pass through the
        // same run as the list itself.
        report::Band& band = *form->qrbHeader;
        QFont mincho(QStringLiteral("IPAMincho"));
        band.add<report::Label>(QStringLiteral("lblRed"), QRectF(0, 0, 30, 5), QStringLiteral("赤"), mincho)
            .setColor(QColor(255, 0, 0));
        // Has both a solid thin pen and a fill, so one item serves the line, pen colour and fill
        // checks.
        report::Shape& shape = band.add<report::Shape>(QStringLiteral("shpFill"), QRectF(0, 6, 30, 5));
        shape.setPen(report::Pen{0.2, QColor(0, 0, 255), Qt::SolidLine});
        shape.setFill(QColor(255, 255, 0));
        // Dashed and without a fill: it shows that widening skips dashed pens and that an absent
        // fill isn't turned into a colour.
        band.add<report::Shape>(QStringLiteral("shpDash"), QRectF(0, 12, 30, 5))
            .setPen(report::Pen{0.2, Qt::black, Qt::DashLine});
        band.add<report::Line>(QStringLiteral("linRule"), QRectF(0, 18, 30, 0), report::Line::Direction::Horizontal)
            .setPen(report::Pen{0.5, QColor(0, 128, 0), Qt::SolidLine});
        // This pen and the next lie at the two ends: 2.0 mm is too wide to be adjusted, while 0.1
        // mm is less than a pixel.
        band.add<report::Line>(QStringLiteral("linWide"), QRectF(0, 19, 30, 0), report::Line::Direction::Horizontal)
            .setPen(report::Pen{2.0, Qt::black, Qt::SolidLine});
        band.add<report::Line>(QStringLiteral("linHair"), QRectF(0, 19.5, 30, 0), report::Line::Direction::Horizontal)
            .setPen(report::Pen{0.1, Qt::black, Qt::SolidLine});
        // One red and one yellow pixel, which fall on opposite sides of the black and white
        // threshold.
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        picture.setPixel(1, 0, qRgb(255, 255, 0));
        band.add<report::Image>(QStringLiteral("imgMark"), QRectF(0, 20, 4, 2), picture);
        // Taken before the move below, which leaves form null. The runner owns the form from then
        // on, and m_form only looks at it.
        m_form = form.get();
        EXPECT_TRUE(m_runner.RepPreview(std::move(form), nullptr));
        // The reference points into the form's document, so it's good only as long as that form;
        // fetch a new one after another preview().
        return m_form->Document().pages.at(0);
    }

    // Gives the first item of that name. A missing item throws with its name, since calling
    // front() on an empty vector would be undefined.
    static const report::PageItem& item(const report::Page& APage, const QString& AName)
    {
        const std::vector<const report::PageItem*> items = APage.itemsNamed(AName);
        if (items.empty())
            throw std::runtime_error(AName.toStdString() + " not printed");
        return *items.front();
    }

    TFuncParam* m_previous;
    TFuncParam m_context;
    TZXKankyoSet m_settings;
    TTessivaneAppEx m_menu;
    TMessageScope m_messages;
    TScriptedDialogs m_dialogs;
    TZXReportRunner m_runner{m_dialogs};
    std::unique_ptr<TZXList> m_rows;
    TSampleAutoList* m_form = nullptr;
};

TEST_F(ReportAdjustTest, TwoGreyLevelsPrintEveryColourOfTheFormInBlackOrWhite)
{
    setGreyLevels(2);
    const report::Page& page = preview();
    // Two levels: a colour whose grey value (0.3 R + 0.59 G + 0.11 B, plus 1) lies
    // below 128 prints black, any other white. Red 77, blue 29, green 76 (of 128):
    // black; yellow 227: white.
    EXPECT_EQ(item(page, QStringLiteral("lblRed")).textColor, QColor(0, 0, 0));
    EXPECT_EQ(item(page, QStringLiteral("shpFill")).penColor, QColor(0, 0, 0));
    EXPECT_EQ(item(page, QStringLiteral("shpFill")).fill, QColor(255, 255, 255));
    EXPECT_EQ(item(page, QStringLiteral("linRule")).penColor, QColor(0, 0, 0));
    // The picture follows the same rule pixel by pixel: red turns black and yellow turns white.
    const QImage image = item(page, QStringLiteral("imgMark")).image;
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    // A shape without fill stays without one.
    EXPECT_FALSE(item(page, QStringLiteral("shpDash")).fill.isValid());
}

// Grey conversion starts at two levels, so both 0 and 1 must leave label, fill and picture as they
// were.
TEST_F(ReportAdjustTest, FewerThanTwoGreyLevelsLeaveTheColours)
{
    for (const int levels : {0, 1}) {
        setGreyLevels(levels);
        // Builds a new form on each pass, so the second level doesn't start from items the first
        // has already been through.
        const report::Page& page = preview();
        EXPECT_EQ(item(page, QStringLiteral("lblRed")).textColor, QColor(255, 0, 0)) << levels;
        EXPECT_EQ(item(page, QStringLiteral("shpFill")).fill, QColor(255, 255, 0)) << levels;
        EXPECT_EQ(item(page, QStringLiteral("imgMark")).image.pixel(0, 0), qRgb(255, 0, 0)) << levels;
    }
}

TEST_F(ReportAdjustTest, TheWorkstationsAdjustmentsWidenThinSolidRulesAndTurnMinchoToGothic)
{
    // Both adjustments need this start kind; with 0 the settings below would have no effect, as
    // the classicStart case shows.
    m_context.inSystemKind = 1;
    terminal().LineAdjust()->SetText(QStringLiteral("2"));
    terminal().FontAdjust()->SetText(QStringLiteral("2"));
    const report::Page& page = preview();
    // Pens of 0.2 mm and 0.5 mm are 1 and 2 pixels (96 per inch), one of 0.1 mm is
    // thinner than a pixel and counts as one: 5 pixels is 5 × 25.4 / 96 = 1.3229 mm.
    // A dashed pen and one of 2 mm (8 pixels) stay.
    EXPECT_NEAR(item(page, QStringLiteral("shpFill")).penWidth, 5 * 25.4 / 96, 1e-9);
    // 0.5 × 96 / 25.4 = 1.89, which counts as 2 pixels and is widened to 5.
    EXPECT_NEAR(item(page, QStringLiteral("linRule")).penWidth, 5 * 25.4 / 96, 1e-9);
    // 0.1 × 96 / 25.4 = 0.38, which would round to 0 but counts as 1 pixel, so the hairline is
    // widened too.
    EXPECT_NEAR(item(page, QStringLiteral("linHair")).penWidth, 5 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(item(page, QStringLiteral("shpDash")).penWidth, 0.2, 1e-9);
    // 2.0 × 96 / 25.4 = 7.56, counted as 8 pixels, so the pen keeps its exact width.
    EXPECT_NEAR(item(page, QStringLiteral("linWide")).penWidth, 2.0, 1e-9);
    EXPECT_EQ(item(page, QStringLiteral("lblRed")).font.family(), QStringLiteral("IPAGothic"));
    // The colours are the staff member's business, not the workstation's.
    EXPECT_EQ(item(page, QStringLiteral("lblRed")).textColor, QColor(255, 0, 0));
}

// The two adjustments are kept as text, and "2" is the value that turns one on. widened refers to
// the rule line and gothic to the label's face.
struct FontAdjustCase {
    const char* name;
    int systemKind;
    const char* lineAdjust;
    const char* fontAdjust;
    bool widened;
    bool gothic;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const FontAdjustCase& ACase, std::ostream* AStream)
{
    *AStream << ACase.name;
}

class FontAdjustTest : public ReportAdjustTest, public ::testing::WithParamInterface<FontAdjustCase> {};

TEST_P(FontAdjustTest, EachAdjustmentAppliesOnlyWhenItsSettingIsTwoInTheMenuDrivenStart)
{
    const FontAdjustCase& test = GetParam();
    m_context.inSystemKind = test.systemKind;
    terminal().LineAdjust()->SetText(QString::fromUtf8(test.lineAdjust));
    terminal().FontAdjust()->SetText(QString::fromUtf8(test.fontAdjust));
    const report::Page& page = preview();
    // A widened rule is 5 pixels, 1.3229 mm; otherwise it keeps the 0.5 mm that preview() gave it.
    EXPECT_NEAR(item(page, QStringLiteral("linRule")).penWidth, test.widened ? 5 * 25.4 / 96 : 0.5, 1e-9);
    EXPECT_EQ(item(page, QStringLiteral("lblRed")).font.family(),
              test.gothic ? QStringLiteral("IPAGothic") : QStringLiteral("IPAMincho"));
}

// The first case has both settings at "2" and still changes nothing, because the start kind is 0.
// The others use kind 1 and show that the two settings work independently, and that "1" and an
// empty text both mean off.
INSTANTIATE_TEST_SUITE_P(Settings, FontAdjustTest,
                         ::testing::Values(FontAdjustCase{"classicStart", 0, "2", "2", false, false},
                                           FontAdjustCase{"linesOnly", 1, "2", "1", true, false},
                                           FontAdjustCase{"fontsOnly", 1, "", "2", false, true},
                                           FontAdjustCase{"neither", 1, "1", "", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls the conversion itself, with no data list or preview, and reads the fonts back from the
// form's own labels, which are changed in place.
TEST(ReportFaceTest, TheMinchoFacesTakeTheirGothicCounterpartsAndOthersStay)
{
    TFuncParam context;
    TTessivaneAppEx menu;
    context.clMenu = &menu;
    context.inSystemKind = 1;
    menu.SystemCtrl()->ServerInfo()->FontAdjust()->SetText(QStringLiteral("2"));
    TfrmZXRepBase form;
    // Pairs of a face and the face expected after conversion. The last two map to themselves:
    // IPAexMincho is a Mincho face that is left alone, and IPAGothic is Gothic already.
    const std::pair<const char*, const char*> faces[] = {
        {"ＭＳ 明朝", "ＭＳ ゴシック"}, {"ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"}, {"IPAMincho", "IPAGothic"},
        {"IPAPMincho", "IPAPGothic"},   {"IPAexMincho", "IPAexMincho"},   {"IPAGothic", "IPAGothic"},
    };
    std::vector<report::Label*> labels;
    for (const auto& [face, expected] : faces)
        labels.push_back(&form.qrbHeader->add<report::Memo>(QString::fromUtf8(face), QRectF(0, 0, 10, 5), QString(),
                                                            QFont(QString::fromUtf8(face))));
    ReportFontConvert(context, form, false);
    // Labels were added in the order of faces, so the same index finds a label and its expected
    // face.
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->font().family(), QString::fromUtf8(faces[i].second)) << faces[i].first;
}

} // namespace
