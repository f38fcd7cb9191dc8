/*
 * Runs a small sample list and a few hand-placed controls through the report framework and checks
 * the resulting pages, messages and settings. The page tests build a form with makeForm, adjust
 * the form or the runner's Environment and Settings, call preview, and read the finished document
 * through a pointer kept to the form. Adjustments have to come before preview, because the run
 * reads them and takes the form over. Groups, line fitting, customisation entries and printer
 * names are tested by direct calls with no runner in between.
 */
#include "ReportTestSupport.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/reports/ZXPreview.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "platform/report/PrinterSelection.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// A list of a few rows, run through the printer driver to the preview.
class ReportBaseTest : public ::testing::Test {
protected:
    // The form gets only the bare address of the rows, so the fixture keeps the list in m_rows for
    // the run. The form's own address is saved before the move into m_pending, since m_form is
    // what the tests and document() use once preview has given the ownership away.
    TSampleAutoList& makeForm(int ARows)
    {
        m_rows = sampleRows(ARows);
        auto form = std::make_unique<TSampleAutoList>();
        form->SetDataList(m_rows.get());
        m_form = form.get();
        m_pending = std::move(form);
        return *m_form;
    }
    // Empties m_pending, so each preview needs its own makeForm before it. A cancelled run or one
    // without data gives false.
    bool preview() { return m_runner.RepPreview(std::move(m_pending), nullptr); }
    const report::Document& document() const { return m_form->Document(); }

    TMessageScope m_messages;
    // Declared ahead of m_runner because members are initialised in declaration order and the
    // runner is built from these dialogs.
    TScriptedDialogs m_dialogs;
    TZXReportRunner m_runner{m_dialogs};
    std::unique_ptr<TZXList> m_rows;
    std::unique_ptr<TSampleAutoList> m_pending;
    TSampleAutoList* m_form = nullptr;
};

// The five flags say what is expected on the page. The test joins user and system with footer, so
// a name counts only together with the band.
struct ItemCase {
    const char* name;
    TZXItemEnableds items;
    bool date, page, footer, user, system;
};

class HeaderItemTest : public ReportBaseTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(HeaderItemTest, HeaderAndFooterItemsPrintExactlyAsTheItemSetSays)
{
    const ItemCase& item = GetParam();
    TSampleAutoList& form = makeForm(3);
    form.ZXReportSet.SetZXItemEnableds(item.items);
    form.FUserNameText = QStringLiteral("社会福祉法人 髙橋会");
    form.FSystemNameText = QStringLiteral("Tessivane - 基本情報システム -");
    // A fixed clock makes the printed text predictable: 2026 is year 8 of the Reiwa era, which
    // began in 2019, and 18 December 2026 is a Friday, hence 令和8年12月18日(金) 09:05.
    m_runner.Environment.Now = [] { return rtl::encodeDateTime(2026, 12, 18, 9, 5, 0, 0); };
    ASSERT_TRUE(preview());
    ASSERT_EQ(document().pageCount(), 1);
    const report::Page& page = document().pages[0];
    // No item switches the title, so it is expected in each case. A label that is switched off
    // must be missing altogether, which gives an empty list and not a list with an empty text.
    EXPECT_EQ(textsNamed(page, QStringLiteral("qrlReportTitle")), QStringList{QStringLiteral("利用者一覧表")});
    EXPECT_EQ(textsNamed(page, QStringLiteral("qrlOutputDateTime")),
              item.date ? QStringList{QStringLiteral("[印刷日]  令和8年12月18日(金) 09:05")} : QStringList{});
    EXPECT_EQ(textsNamed(page, QStringLiteral("qrlPage")),
              item.page ? QStringList{QStringLiteral("1 / 1 頁")} : QStringList{});
    EXPECT_EQ(textsNamed(page, QStringLiteral("qrlUserName")),
              item.footer && item.user ? QStringList{form.FUserNameText} : QStringList{});
    EXPECT_EQ(textsNamed(page, QStringLiteral("qrlSystemName")),
              item.footer && item.system ? QStringList{form.FSystemNameText} : QStringList{});
    // Without the page item the pages are never counted.
    EXPECT_EQ(form.FPageCount, item.page ? 1 : 0);
}

// namesWithoutFooter asks for both names but no band and expects neither, so the band decides over
// the names on it. footerSystemOnly shows that within the band each name has its own switch.
INSTANTIATE_TEST_SUITE_P(
    ItemSets, HeaderItemTest,
    ::testing::Values(
        ItemCase{"none", {}, false, false, false, false, false},
        ItemCase{"dateAndPage", {TZXItemEnabled::ieOutputDate, TZXItemEnabled::iePage}, true, true, false, false, false},
        ItemCase{"footerWithNames",
                 {TZXItemEnabled::ieFooterBand, TZXItemEnabled::ieUserName, TZXItemEnabled::ieSystemName},
                 false, false, true, true, true},
        ItemCase{"footerSystemOnly", {TZXItemEnabled::ieFooterBand, TZXItemEnabled::ieSystemName}, false, false, true,
                 false, true},
        ItemCase{"namesWithoutFooter", {TZXItemEnabled::ieUserName, TZXItemEnabled::ieSystemName}, false, false,
                 false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportSetTest, ClearingTheFooterBandTakesTheNamesWithIt)
{
    TZXReportSet set;
    set.SetZXItemEnableds({TZXItemEnabled::ieFooterBand, TZXItemEnabled::ieUserName});
    EXPECT_EQ(set.ZXItemEnableds().size(), 2u);
    // The second call replaces the set instead of adding to it. The footer band is no longer in
    // it, so the user name is dropped although it was asked for, and of the two requested items
    // only the page item is left.
    set.SetZXItemEnableds({TZXItemEnabled::ieUserName, TZXItemEnabled::iePage});
    EXPECT_EQ(set.ZXItemEnableds(), TZXItemEnableds{TZXItemEnabled::iePage});
}

TEST(ReportSetTest, SaveFiltersListExcelFirstAndOnlyTheOfferedFormats)
{
    TZXReportSet set;
    // CSV is named first here, yet Excel has to come out at index 0. The order matters because a
    // save request picks its filter by index.
    set.ZXFileFormats = {TZXFileFormat::ffCSV, TZXFileFormat::ffExcel};
    const QList<TZXSaveFilter> filters = set.SaveFilters();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].Caption, QStringLiteral("Excelブック (*.xls)"));
    EXPECT_EQ(filters[1].Caption, QStringLiteral("CSV(カンマ区切り) (*.csv)"));
    EXPECT_EQ(filters[1].Extension, QStringLiteral("csv"));
}

TEST_F(ReportBaseTest, NoDataWarnsInPreviewAndOpensNoWindow)
{
    TSampleAutoList& form = makeForm(5);
    // Turning down all five rows leaves a list that is filled but has nothing to print, so the
    // check for data has to look at the filtered rows and not at the list's length.
    form.Filter = [](TObject*) { return false; };
    EXPECT_FALSE(preview());
    EXPECT_EQ(m_runner.Preview()->Window(), nullptr);
    EXPECT_EQ(document().pageCount(), 0);
    ASSERT_EQ(m_messages.Messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages.lastMessage().text, QStringLiteral("印刷すべきデータがありません"));
    EXPECT_EQ(m_messages.Messages.lastMessage().kind, ui::MessageKind::Warning);
}

TEST_F(ReportBaseTest, PrintSettingCancelStopsTheRun)
{
    TSampleAutoList& form = makeForm(5);
    int asked = 0;
    // The handler cancels through its reference argument. As with missing data, false comes back
    // and no window opens, but here no message may appear.
    form.ZXReportSet.OnPrintSetting = [&asked](TfrmZXRepBase&, bool& ACancel) {
        ++asked;
        ACancel = true;
    };
    EXPECT_FALSE(preview());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_runner.Preview()->Window(), nullptr);
    EXPECT_TRUE(m_messages.Messages.messages().empty());
}

// customizeOff goes to the runner's environment, noCustomize to the form, and pages switches the
// page item and with it the counting pass. colours says only whether the colour conversion ran at
// all, while fontCalls fixes the exact number of font conversions.
struct ConversionCase {
    const char* name;
    bool customizeOff;
    bool noCustomize;
    bool pages;
    QStringList fontCalls; // one per pass that converts: "print" or "preview"
    bool colours;
    QString nameText;
};

class ConversionTest : public ReportBaseTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTest, FontsColoursAndCustomisationFollowTheSwitches)
{
    const ConversionCase& item = GetParam();
    TZXKankyoSet settings;
    // ZXAdd hands back the entry under a more general type, so it is cast to reach the caption
    // fields. No TargetCaption is set, which makes Caption replace the title as a whole: 利用者一覧表
    // becomes 一覧.
    auto* entry = static_cast<TZXCompoProperty*>(settings.CompoPropertyList->ZXAdd());
    entry->ModuleNames->SetCommaText(QStringLiteral("ZB100"));
    entry->FormKbn->SetText(QStringLiteral("2"));
    entry->ComponentName->SetText(QStringLiteral("qrlReportTitle"));
    entry->Caption->SetText(QStringLiteral("一覧"));

    TSampleAutoList& form = makeForm(2);
    if (item.pages)
        form.ZXReportSet.SetZXItemEnableds({TZXItemEnabled::iePage});
    form.FNoCustomize = item.noCustomize;
    QStringList fontCalls;
    int colourCalls = 0;
    m_runner.Environment.ModuleName = QStringLiteral("ZB100");
    // The environment holds just the address of settings, and the two conversion handlers below
    // capture locals by reference, so these variables have to live until preview returns.
    m_runner.Environment.KankyoSet = &settings;
    m_runner.Environment.CustomizeOff = item.customizeOff;
    m_runner.Environment.FontConvert = [&fontCalls](TfrmZXRepBase&, bool APrinting) {
        // The words stand for the flag's value and not for the destination: print is expected even
        // though this run ends in a preview.
        fontCalls.push_back(APrinting ? QStringLiteral("print") : QStringLiteral("preview"));
    };
    m_runner.Environment.ColorConvert = [&colourCalls](TfrmZXRepBase&) { ++colourCalls; };
    ASSERT_TRUE(preview());
    EXPECT_EQ(fontCalls, item.fontCalls);
    EXPECT_EQ(colourCalls > 0, item.colours) << colourCalls;
    EXPECT_EQ(textsNamed(document().pages[0], QStringLiteral("qrlReportTitle")), QStringList{item.nameText});
    EXPECT_TRUE(form.FPreviewed);
}

// The switch in the environment stops the colours as well as the caption, while the form's own
// refusal stops the caption alone. The fonts are converted once in all four cases.
INSTANTIATE_TEST_SUITE_P(
    Switches, ConversionTest,
    ::testing::Values(
        // The counting pass converts nothing; the preview's own pass is the first.
        ConversionCase{"counted", false, false, true, {QStringLiteral("print")}, true, QStringLiteral("一覧")},
        ConversionCase{"notCounted", false, false, false, {QStringLiteral("print")}, true, QStringLiteral("一覧")},
        ConversionCase{"customisationOff", true, false, false, {QStringLiteral("print")}, false,
                       QStringLiteral("利用者一覧表")},
        ConversionCase{"formRefusesCustomisation", false, true, false, {QStringLiteral("print")}, true,
                       QStringLiteral("利用者一覧表")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportEnvironmentTest, HostContextGivesModuleOrganisationStaffAndSettings)
{
    THostFuncParam host;
    TZXKankyoSet settings;
    // The module name is what remains of the path without directories and extension, here ZB100.
    // The settings are passed on by address, so the test compares pointers.
    host.stModulePath = QStringLiteral("/opt/tessivane/modules/ZB100.so");
    host.inKikanCD = 7;
    host.inSyokuinCD = 12;
    host.clKankyoSet = &settings;
    const TZXReportEnvironment environment = TZXReportEnvironment::FromHost(host);
    EXPECT_EQ(environment.ModuleName, QStringLiteral("ZB100"));
    EXPECT_EQ(environment.KikanCD, 7);
    EXPECT_EQ(environment.SyokuinCD, 12);
    EXPECT_EQ(environment.KankyoSet, &settings);
}

TEST_F(ReportBaseTest, ConfiguredMarginsMoveThePageAndKeepTheSums)
{
    TSampleAutoList& form = makeForm(2);
    // The configured value replaces one margin and the opposite one gives way, so the printable
    // area keeps its size: 15 above leaves 5 below and 12 on the left leaves 8 on the right, 20 in
    // each direction.
    m_runner.Settings.TopMargin = 15;
    m_runner.Settings.LeftMargin = 12;
    ASSERT_TRUE(preview());
    const QMarginsF margins = form.ZXReport().pageSetup().margins;
    EXPECT_DOUBLE_EQ(margins.top(), 15);
    EXPECT_DOUBLE_EQ(margins.bottom(), 5);
    EXPECT_DOUBLE_EQ(margins.left(), 12);
    EXPECT_DOUBLE_EQ(margins.right(), 8);
    // The title stands on the moved page.
    const report::PageItem* title = document().pages[0].itemsNamed(QStringLiteral("qrlReportTitle")).front();
    // Item rectangles are measured from the paper's edge and so contain the margin.
    EXPECT_DOUBLE_EQ(title->rect.top(), 15);
}

TEST_F(ReportBaseTest, HeaderRepeatPrintsTheRaisedNumberOfHeaderPages)
{
    TSampleAutoList& form = makeForm(2);
    form.ZXReportSet.SetZXItemEnableds({TZXItemEnabled::iePage});
    // Sets the count instead of adding to it, so it stays 3 however often the handler runs. Both
    // rows fit on the last header page, which keeps the total at three.
    form.ZXReportSet.OnInitialize = [](TfrmZXRepBase& ASender, bool&) { ASender.FHeaderPageCount = 3; };
    ASSERT_TRUE(preview());
    ASSERT_EQ(document().pageCount(), 3);
    EXPECT_EQ(textsNamed(document().pages[2], QStringLiteral("qrlPage")), QStringList{QStringLiteral("3 / 3 頁")});
    // The rows follow the last header page.
    EXPECT_TRUE(document().pages[0].itemsNamed(QStringLiteral("qrlCode")).empty());
    EXPECT_EQ(document().pages[2].itemsNamed(QStringLiteral("qrlCode")).size(), 2u);
}

// A business object that reads itself for the key it was given.
class TRptDocument : public TZXBasic {
    ZX_CLASS(TRptDocument)
public:
    explicit TRptDocument(TObject* AOwner = nullptr) : TZXBasic(AOwner) {}
    // Takes the date from the open key and reports failure when it is empty. That gives the load
    // test one key that works and one that fails without a database.
    bool LoadFromDB() override
    {
        LoadedFor = ZXOpenKey()->ZXDate()->GetValueText();
        return !LoadedFor.isEmpty();
    }
    QString LoadedFor;
};

TEST(ReportDataLoadTest, TheFormMakesKeepsAndLoadsTheObjectOfTheClass)
{
    TSampleAutoList form;
    TZXOpenKey key;
    key.ZXDate()->SetValueText(QStringLiteral("2026/12/18"));
    // The form is told just the class; it makes the object, gives it the key, loads it and keeps
    // it reachable through ZXData. LoadedFor proves that the key arrived before LoadFromDB ran.
    ASSERT_TRUE(form.ReportDataLoad(&key, TZXDataClass::Of<TRptDocument>()));
    auto* loaded = zx::zx_cast<TRptDocument>(form.ZXData());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LoadedFor, QStringLiteral("2026/12/18"));
    // Read for printing only: no version of it is noted, and it is never saved.
    EXPECT_TRUE(loaded->ReadOnlyCopy());

    TZXOpenKey empty;
    EXPECT_FALSE(form.ReportDataLoad(&empty, TZXDataClass::Of<TRptDocument>()));
    // A data object that is no business object cannot load itself.
    EXPECT_FALSE(form.ReportDataLoad(&key, TZXDataClass::Of<TRptRow>()));
}

// The group operations and line fitting on a form of a few printables.
class GroupTest : public ::testing::Test {
protected:
    // Group 3 holds a memo, a shape and an image, group 4 one label, and two labels get no group.
    // The controls start at different tops, 10 apart, so that a test can see which were moved and
    // by how much.
    GroupTest()
    {
        report::Band& band = *m_form.qrcDetail;
        m_reference = &band.add<report::Label>(QStringLiteral("ref"), QRectF(5, 100, 10, 5), QStringLiteral("a"));
        m_grouped = &band.add<report::Memo>(QStringLiteral("memo"), QRectF(20, 110, 10, 5), QStringLiteral("b"));
        m_shape = &band.add<report::Shape>(QStringLiteral("box"), QRectF(40, 120, 10, 5));
        m_other = &band.add<report::Label>(QStringLiteral("other"), QRectF(60, 130, 10, 5), QStringLiteral("c"));
        m_free = &band.add<report::Label>(QStringLiteral("free"), QRectF(80, 140, 10, 5), QStringLiteral("d"));
        m_image = &band.add<report::Image>(QStringLiteral("picture"), QRectF(90, 150, 10, 5));
        m_grouped->setGroup(3);
        m_shape->setGroup(3);
        m_other->setGroup(4);
        m_image->setGroup(3);
    }

    TSampleAutoList m_form;
    report::Label* m_reference;
    report::Memo* m_grouped;
    report::Shape* m_shape;
    report::Label* m_other;
    report::Label* m_free;
    report::Image* m_image;
};

TEST_F(GroupTest, MoveTopShiftsOnlyTheGroupByTheReferencesDistance)
{
    // The distance is the target minus the reference's present top, 140 - 100 = 40. Added to the
    // members of group 3, it takes the memo from 110 to 150 and the shape from 120 to 160.
    m_form.GroupMoveTop(*m_reference, 3, 140);
    EXPECT_DOUBLE_EQ(m_grouped->rect().top(), 150);
    EXPECT_DOUBLE_EQ(m_shape->rect().top(), 160);
    EXPECT_DOUBLE_EQ(m_reference->rect().top(), 100); // not in the group
    EXPECT_DOUBLE_EQ(m_other->rect().top(), 130);
    EXPECT_DOUBLE_EQ(m_free->rect().top(), 140);
    EXPECT_DOUBLE_EQ(m_image->rect().top(), 150); // images are no group controls
}

TEST_F(GroupTest, MoveLeftMovesTheReferenceToo_WhenItBelongsToTheGroup)
{
    // Here the reference is a member: 25 - 20 = 5 moves the memo to 25 and the shape from 40 to
    // 45. The distance has to be fixed before the first control moves; measured again after the
    // memo has reached 25, it would be 0 and the shape would stay behind.
    m_form.GroupMoveLeft(*m_grouped, 3, 25);
    EXPECT_DOUBLE_EQ(m_grouped->rect().left(), 25);
    EXPECT_DOUBLE_EQ(m_shape->rect().left(), 45);
    EXPECT_DOUBLE_EQ(m_other->rect().left(), 60);
}

TEST_F(GroupTest, EnabledSetTouchesOnlyTheGroupsControls)
{
    m_form.GroupEnabledSet(3, false);
    EXPECT_FALSE(m_grouped->isEnabled());
    EXPECT_FALSE(m_shape->isEnabled());
    EXPECT_TRUE(m_image->isEnabled());
    EXPECT_TRUE(m_other->isEnabled());
    EXPECT_TRUE(m_reference->isEnabled());
    // Zero stands for no group, and a call with it must not reach the ungrouped controls, or it
    // would disable them all at once.
    m_form.GroupEnabledSet(0, false);
    EXPECT_TRUE(m_free->isEnabled());
    // The image was given group 3 in the constructor, yet it counts as ungrouped, which is why the
    // group calls pass it by.
    EXPECT_EQ(TfrmZXRepBase::GetGroupNO(*m_image), 0);
    EXPECT_EQ(TfrmZXRepBase::GetGroupNO(*m_shape), 3);
}

TEST_F(GroupTest, EmptyLabelsAndMemosGetOneBlank)
{
    m_reference->setText(QString());
    m_grouped->setText(QString());
    // A DataText gets its text from a function at print time, so EmptyLabelSet has to leave it
    // alone even when its text is empty.
    auto& data = m_form.qrcDetail->add<report::DataText>(QStringLiteral("data"), QRectF(0, 0, 10, 5),
                                                         [](const report::PrintContext&) { return QString(); });
    m_form.EmptyLabelSet();
    EXPECT_EQ(m_reference->text(), QStringLiteral(" "));
    EXPECT_EQ(m_grouped->text(), QStringLiteral(" "));
    EXPECT_EQ(m_other->text(), QStringLiteral("c"));
    EXPECT_TRUE(data.text().isEmpty());
}

TEST_F(GroupTest, LinesFollowingTheBandFitItsHeight)
{
    report::Band& band = *m_form.qrcDetail;
    band.setHeight(20);
    auto& vertical = band.add<report::Line>(QStringLiteral("v"), QRectF(10, 3, 0, 5), report::Line::Direction::Vertical);
    vertical.setFollowsBandHeight(true);
    vertical.setFollowsBandTop(true);
    auto& tall = band.add<report::Line>(QStringLiteral("t"), QRectF(20, 3, 0, 5), report::Line::Direction::Vertical);
    tall.setFollowsBandHeight(true);
    auto& foot = band.add<report::Line>(QStringLiteral("h"), QRectF(0, 2, 50, 0), report::Line::Direction::Horizontal);
    foot.setFollowsBandTop(true);
    auto& fixed = band.add<report::Line>(QStringLiteral("f"), QRectF(0, 2, 50, 0), report::Line::Direction::Horizontal);
    m_form.LineFitToBand(band);
    const qreal pixel = ZXPixelsToMm(1);
    // Following the height sets the length to the band's height less one pixel, about 20 - 0.265 =
    // 19.735 mm. A vertical line that also follows the top moves to 0, otherwise it keeps its 3.
    // For a horizontal line, following the top means the band's lower edge less one pixel.
    EXPECT_EQ(vertical.rect(), QRectF(10, 0, 0, 20 - pixel));
    EXPECT_EQ(tall.rect(), QRectF(20, 3, 0, 20 - pixel));
    EXPECT_DOUBLE_EQ(foot.rect().top(), 20 - pixel);
    EXPECT_DOUBLE_EQ(fixed.rect().top(), 2);
}

// One customisation entry applied to the sample list's name column.
struct CustomCase {
    const char* name;
    const char* module;
    const char* formKbn;
    const char* formName;
    const char* component;
    const char* target;
    const char* caption;
    // Comma-separated staff numbers; an empty string puts no limit on who gets the entry.
    const char* staff;
    int fontSize;
    QString expectedName;
    int expectedFontSize;
};

class CustomisationTest : public ::testing::TestWithParam<CustomCase> {};

TEST_P(CustomisationTest, EntriesApplyByModuleFormKindFormAndStaff)
{
    const CustomCase& item = GetParam();
    TZXKankyoSet settings;
    auto* entry = static_cast<TZXCompoProperty*>(settings.CompoPropertyList->ZXAdd());
    ASSERT_NE(entry, nullptr);
    entry->ModuleNames->SetCommaText(QString::fromUtf8(item.module));
    entry->FormKbn->SetText(QString::fromUtf8(item.formKbn));
    entry->FormName->SetText(QString::fromUtf8(item.formName));
    entry->ComponentName->SetText(QString::fromUtf8(item.component));
    entry->TargetCaption->SetText(QString::fromUtf8(item.target));
    entry->Caption->SetText(QString::fromUtf8(item.caption));
    entry->SyokuinIDs->SetCommaText(QString::fromUtf8(item.staff));
    // Zero means that the case sets no font size, so the field stays unset and the label is
    // expected to keep its 9 points.
    if (item.fontSize > 0)
        entry->FontSize->SetNumber(item.fontSize);

    TSampleAutoList form;
    form.Name->setText(QStringLiteral("山田様"));
    // No runner takes part, so the form's environment is filled in by hand. It has to be complete
    // before CompoPropertyApply, which compares the entry with it.
    form.Environment.ModuleName = QStringLiteral("ZB100");
    form.Environment.SyokuinCD = 12;
    form.Environment.KankyoSet = &settings;
    form.CompoPropertyApply();
    EXPECT_EQ(form.Name->text(), item.expectedName);
    EXPECT_EQ(form.Name->font().pointSize(), item.expectedFontSize);
}

// With a target, the caption replaces just the matching part: 様 to 殿 turns 山田様 into 山田殿. An empty
// target replaces the whole text, but an empty caption changes nothing instead of deleting the
// target. Empty form name, component and staff fields set no limit; a filled one must match, so
// staff 12 is reached by 12,15 and not by 13,15.
INSTANTIATE_TEST_SUITE_P(
    Entries, CustomisationTest,
    ::testing::Values(
        CustomCase{"replacesTarget", "ZB100", "2", "", "qrlName", "様", "殿", "", 0, QStringLiteral("山田殿"), 9},
        CustomCase{"emptyCaptionKeeps", "ZB100", "2", "", "qrlName", "様", "", "", 0, QStringLiteral("山田様"), 9},
        CustomCase{"wholeCaption", "ZB100,ZB200", "2", "frmSampleAutoList", "qrlName", "", "氏名", "", 11,
                   QStringLiteral("氏名"), 11},
        CustomCase{"everyComponent", "ZB100", "2", "", "", "様", "殿", "", 0, QStringLiteral("山田殿"), 9},
        CustomCase{"staffListed", "ZB100", "2", "", "qrlName", "様", "殿", "12,15", 0, QStringLiteral("山田殿"), 9},
        CustomCase{"staffNotListed", "ZB100", "2", "", "qrlName", "様", "殿", "13,15", 0, QStringLiteral("山田様"), 9},
        CustomCase{"screenEntry", "ZB100", "1", "", "qrlName", "様", "殿", "", 0, QStringLiteral("山田様"), 9},
        CustomCase{"otherModule", "ZB200", "2", "", "qrlName", "様", "殿", "", 0, QStringLiteral("山田様"), 9},
        CustomCase{"otherForm", "ZB100", "2", "frmOther", "qrlName", "様", "殿", "", 0, QStringLiteral("山田様"), 9},
        CustomCase{"missingComponent", "ZB100", "2", "", "qrlNone", "様", "殿", "", 0, QStringLiteral("山田様"), 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomisationPositionTest, PositionsInPixelsMoveLabelsAndShapes)
{
    TZXCompoProperty entry;
    // Positions are entered in pixels at 96 to the inch and kept in millimetres: 96 gives a top of
    // 25.4 and 48 a left of 12.7. Width and height stay 3 by 4.
    entry.PosTop->SetNumber(96);
    entry.PosLeft->SetNumber(48);
    report::Shape shape(QStringLiteral("box"), QRectF(1, 2, 3, 4));
    TfrmZXRepBase::CompoPropertyApplyOne(shape, entry);
    EXPECT_EQ(shape.rect(), QRectF(12.7, 25.4, 3, 4));
    // Images are outside position entries just as they are outside the group calls, so the entry
    // that moved the shape must leave this rectangle alone.
    report::Image image(QStringLiteral("picture"), QRectF(1, 2, 3, 4));
    TfrmZXRepBase::CompoPropertyApplyOne(image, entry);
    EXPECT_EQ(image.rect(), QRectF(1, 2, 3, 4));
}

// expected is the index into printers, or -1 when no entry fits.
struct PrinterCase {
    const char* name;
    QStringList printers;
    const char* wanted;
    int expected;
};

class PrinterNameTest : public ::testing::TestWithParam<PrinterCase> {};

TEST_P(PrinterNameTest, TheWantedNameMatchesAnEntryOrItsPartBeforeTheDot)
{
    const PrinterCase& item = GetParam();
    EXPECT_EQ(report::findPrinter(item.printers, QString::fromUtf8(item.wanted)), item.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PrinterNameTest,
    ::testing::Values(
        PrinterCase{"exact", {QStringLiteral("Laser"), QStringLiteral("事務所")}, "事務所", 1},
        PrinterCase{"beforeTheDot", {QStringLiteral("Laser"), QStringLiteral("Office.local")}, "Office", 1},
        PrinterCase{"firstOfTwo", {QStringLiteral("Office.a"), QStringLiteral("Office")}, "Office", 0},
        PrinterCase{"caseDiffers", {QStringLiteral("office"), QStringLiteral("OFFICE.x")}, "Office", -1},
        PrinterCase{"wholeNameWithDot", {QStringLiteral("Office"), QStringLiteral("Office.local")}, "Office.local", 1},
        PrinterCase{"nothingWanted", {QStringLiteral("Laser")}, "", -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Stands at global scope; TRptDocument can still be named here because the members of the unnamed
// namespace are visible in the same translation unit.
ZX_REGISTER_CLASS(TRptDocument, TZXBasic)
