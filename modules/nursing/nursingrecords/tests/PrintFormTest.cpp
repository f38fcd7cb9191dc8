// The printed record II laid out, written to PDF and read back with pdftotext: its
// sections in the environment's order, left-out remark blocks, the patient state's
// empty items and repeated categories, the header of each revision; a page kept as a
// picture.

#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/nursingrecords/nursingrecordsR02.h"
#include "modules/nursing/nursingrecords/nursingrecordsReports.h"

#include "modules/nursing/records/tests/RecordFormsFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace recordstest;

// Receives page pictures for viewing by eye. The folder is made only when a caller of printed()
// names a shot, and no test reads it back.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nrec67b"));

// A text as the read-back gives it (compatibility forms folded).
QString nk(const QString& AText)
{
    // Expected strings must pass through here because printed() folds its text the same way. The
    // full-width "（" becomes "(" and "Ⅱ" becomes "II", so an unfolded literal holding either would
    // not be found.
    return AText.normalized(QString::NormalizationForm_KC);
}

// Fixture for printing one record at a time. It holds the module runtime the forms run under, a
// temporary folder for the PDF, and the section count of the last print.
class PrintFormTest : public zxtest::OnEngines<RecordFormsHost> {
protected:
    void SetUp() override
    {
        RecordFormsHost::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before the host is used.
        if (IsSkipped())
            return;
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        // Only the raw pointer is handed over; the fixture stays the owner and has to withdraw it
        // before the runtime is destroyed.
        zxtest::SetModuleRuntime(runtime.get());
        // Two care record categories, ranked 1 and 2. Their names are what the patient state
        // prints in front of its rows, so the tests look for them in the text.
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) "
                                "values (1, 2, 1, 'バイタル', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) "
                                "values (1, 2, 2, '精神状態', 2)"));
    }

    void TearDown() override
    {
        // Withdrawn first so that nothing can reach the runtime after reset(). TearDown also runs
        // after a skipped SetUp; the pointer is then still empty and reset() does nothing.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        RecordFormsHost::TearDown();
    }

    // A filled-in record of format 1 by default. The default day, 31 March 2020, is the last one
    // with the earlier header; tests wanting the later one pass 1 April 2020 or after.
    std::unique_ptr<TZLKangoKiroku2> sample(TDateTime day = ymd(2020, 3, 31), const char* syosiki = "1")
    {
        auto r = record(1, day);
        r->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        r->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        r->SyosikiKbn->SetText(QString::fromUtf8(syosiki));
        r->MainHomonsyaID->SetSyokuinName(QStringLiteral("看護 花子"));
        r->MainHomonsyaSikakuID->SetNumber(3);
        r->SubHomonsyaID->SetNumber(kHelper);
        r->SubHomonsyaID->SetSyokuinName(QStringLiteral("補助 一郎"));
        // Set whatever the day or format, so that a page without the GAF value shows the header's
        // choice and not a gap in the data.
        r->GafHanteiAtai->SetNumber(45);
        r->Homonsaki->SetText(QStringLiteral("1"));
        // This is the remark that entry 40 of the environment prints. Remarks 2 and 3 stay empty
        // here, which the first test relies on.
        r->Biko->SetText(QStringLiteral("ふらつきあり"));
        // Printed with the era year and weekday: 2020 is Reiwa 2, so this date reads 令和2年4月7日 (火).
        r->NextHomonDate->SetDate(ymd(2020, 4, 7));
        return r;
    }

    // The record printed to PDF, its text as pdftotext reads it (layout kept).
    QString printed(TZLKangoKiroku2& ARecord, const QString& AShot = QString())
    {
        TfrmRepKangoKiroku2 form;
        // The form gets a plain pointer, so the record has to outlive the form; here the caller
        // owns it for the whole call.
        form.FZXTarget = &ARecord;
        const report::Document& document = form.RunReport();
        // The name is the same for each call, so a later print replaces the earlier PDF. The
        // picture test opens this file again after printed() has returned.
        const QString pdf = out.filePath(QStringLiteral("record.pdf"));
        // EXPECT and not ASSERT, because the fatal macros return without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(report::writePdf(document, pdf));
        // A shot is page 1 alone at 80 dpi. With -singlefile, pdftoppm adds no page number, so the
        // file is simply AShot plus ".png".
        if (!AShot.isEmpty()) {
            QDir().mkpath(kShots);
            report::testing::runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                                     QStringLiteral("80"), QStringLiteral("-f"),
                                                                     QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                                     pdf, kShots + QLatin1Char('/') + AShot});
        }
        // The return value is the text, so the section count goes out through the member. Read it
        // only after the printed() call it belongs to.
        sections = form.Sections().size();
        // The PDF's fonts map some kanji to their radical forms; NFKC folds them back.
        return report::testing::runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    QTemporaryDir out;
    // Overwritten by each printed() call; 0 before the first one.
    size_t sections = 0;
};

TEST_P(PrintFormTest, SectionsFollowTheEnvironmentAndLeaveOutWhatHasNothingToShow)
{
    // Seven entries are stored, and five become sections: entry 41 is hidden because its remark is
    // empty, and entry 43 belongs to format 2 while the record is of format 1. An item's middle
    // number recurs as the number its value is added with below, such as 21 for 清潔ケア.
    ASSERT_TRUE(storeEnvironment({
        {rdkNursingContent, "1", {{kNaiyoFirst, 21, "清潔ケア"}, {kNaiyoFirst + 1, 22, "服薬"}}},
        {41, "1", {}, "経過", true},  // empty remark 2, hidden when empty
        {40, "1", {}, "連絡事項A"},
        {42, "1", {}, "空欄の欄"},     // empty remark 3 kept
        {rdkPatientState, "1", {{kTaion, 1, "体温"}, {kMyakuhaku, 2, "脈拍"}, {kOtherVital, 3, "排便"}, {kNotVital, 4, "気分"}}},
        {rdkNextAppointment, "1"},
        {43, "2", {}, "他書式"},       // of the other format: never printed
    }));
    auto r = sample();
    addValue(*r->KanjyaJyotaiList, kTaion, 1, QStringLiteral("36.5"), 1);
    addValue(*r->KanjyaJyotaiList, kMyakuhaku, 3, QString(), 2);  // neither value nor remark: left out
    // The value and its remark print separately: "2" comes out as 2回, followed by 少量.
    addValue(*r->KanjyaJyotaiList, kOtherVital, 3, QStringLiteral("2"), 3, QStringLiteral("少量"));
    addValue(*r->KanjyaJyotaiList, kNotVital, 1, QStringLiteral("穏やか"), 4);
    // Nursing content follows another rule than the patient state: its second item has an empty
    // value, yet its title 服薬 is expected, while the equally empty 脈拍 must vanish.
    addValue(*r->JissiKangoNaiyoList, kNaiyoFirst, 1, QStringLiteral("全身清拭"), 21);
    addValue(*r->JissiKangoNaiyoList, kNaiyoFirst + 1, 1, QString(), 22);  // printed though empty

    const QString text = printed(*r, QStringLiteral("printform-2019"));
    EXPECT_EQ(sections, 5u);
    const QStringList order{QStringLiteral("<実施した看護・リハビリテーションの内容>"), QStringLiteral("清潔ケア"),
                            QStringLiteral("服薬"), QStringLiteral("<連絡事項A>"), QStringLiteral("ふらつきあり"),
                            QStringLiteral("<空欄の欄>"), QStringLiteral("<患者の状態（病状）>"), QStringLiteral("体温"),
                            QStringLiteral("36.5"), QStringLiteral("排便"), QStringLiteral("2回"),
                            QStringLiteral("少量"), QStringLiteral("精神状態"), QStringLiteral("穏やか"),
                            QStringLiteral("次回予定日")};
    // Starting at -1 makes the first search begin at position 0. Each later search begins one
    // character past the start of the last piece found, so a piece standing too early counts as
    // missing.
    qsizetype at = -1;
    for (const QString& raw : order) {
        const QString piece = nk(raw);
        const qsizetype found = text.indexOf(piece, at + 1);
        EXPECT_GT(found, at) << piece.toStdString() << " out of order in\n" << text.toStdString();
        // A missing piece gives -1 and must not move the mark back; the remaining pieces are still
        // checked against the last good position.
        if (found > at)
            at = found;
    }
    EXPECT_FALSE(text.contains(nk(QStringLiteral("<経過>"))));
    EXPECT_FALSE(text.contains(nk(QStringLiteral("他書式"))));
    EXPECT_FALSE(text.contains(nk(QStringLiteral("脈拍"))));
    // 体温 and 排便 are the two vital rows left once 脈拍 is dropped, and they share one category label.
    EXPECT_EQ(text.count(nk(QStringLiteral("バイタル"))), 1);  // two rows of one category print it once
    EXPECT_TRUE(text.contains(nk(QStringLiteral("令和2年4月7日 (火)"))));
    // The earlier header: one line of visitors without qualifications, no GAF, no place.
    EXPECT_TRUE(text.contains(nk(QStringLiteral("看護 花子, 補助 一郎"))));
    EXPECT_TRUE(text.contains(nk(QStringLiteral("山田 花子 様"))));
    // pdftotext -layout fills the gap between date and time with a varying number of blanks, hence
    // " +". The pattern does not pass through nk(), so its brackets are written in plain ASCII
    // already.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("令和2年3月31日 \\(火\\) +10:05-11:05"))));
    EXPECT_FALSE(text.contains(nk(QStringLiteral("GAF"))));
    EXPECT_FALSE(text.contains(nk(QStringLiteral("福祉ホーム"))));
}

TEST_P(PrintFormTest, TheRevisionOfTheVisitDateAndTheFormatChooseTheHeader)
{
    // Both formats get the same remark entry, so <所見> is expected in all cases and only the header
    // differs.
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}, {40, "2", {}, "所見"}}));
    // The rows separate the two influences. Qualifications follow the date alone, the place
    // follows format 2 alone, and GAF needs both: 1 April 2020 with format 1 shows qualifications
    // but neither GAF nor place.
    const struct {
        int y, m, d;
        const char* syosiki;
        bool gaf, place, qualified;
    } cases[] = {
        {2020, 3, 31, "2", false, true, false},
        {2020, 4, 1, "2", true, true, true},
        {2020, 4, 1, "1", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " format " << c.syosiki);
        auto r = sample(ymd(c.y, c.m, c.d), c.syosiki);
        const QString text = printed(*r, c.gaf ? QStringLiteral("printform-2020") : QString());
        EXPECT_EQ(text.contains(nk(QStringLiteral("GAF"))), c.gaf);
        // Searches the whole page, so the sample must not bring "45" in by another field, or the
        // cases without GAF would fail.
        EXPECT_EQ(text.contains(nk(QStringLiteral("45"))), c.gaf);
        EXPECT_EQ(text.contains(nk(QStringLiteral("福祉ホーム"))), c.place);
        EXPECT_EQ(text.contains(nk(QStringLiteral("看護 花子(看護師)"))), c.qualified);
        EXPECT_EQ(text.contains(nk(QStringLiteral("看護 花子, 補助 一郎"))), !c.qualified);
        EXPECT_TRUE(text.contains(nk(QStringLiteral("<所見>"))));
    }
}

TEST_P(PrintFormTest, AnEnvironmentWithoutEntriesOfTheFormatPrintsTheHeaderAndFooterOnly)
{
    // All entries are of format 2 while sample() makes a format 1 record, so an environment exists
    // but none of it applies.
    ASSERT_TRUE(storeEnvironment({{40, "2", {}, "所見"}, {rdkNextAppointment, "2"}}));
    {
        // FZXTarget is deliberately left unset, which has to give a document of zero pages.
        TfrmRepKangoKiroku2 nothing;
        EXPECT_EQ(nothing.RunReport().pageCount(), 0) << "without a record not even the header prints";
    }
    auto r = sample();
    const QString text = printed(*r);
    EXPECT_EQ(sections, 0u);
    EXPECT_TRUE(text.contains(nk(QStringLiteral("訪問看護記録書Ⅱ"))));
    EXPECT_TRUE(text.contains(nk(QStringLiteral("山田 花子 様"))));
    EXPECT_FALSE(text.contains(nk(QStringLiteral("所見"))));
    EXPECT_FALSE(text.contains(nk(QStringLiteral("次回予定日"))));
}

TEST_P(PrintFormTest, APatientStateWithoutValuesPrintsNoSectionHeader)
{
    ASSERT_TRUE(storeEnvironment({{rdkPatientState, "1", {{kTaion, 1, "体温"}}}, {rdkNursingContent, "1", {}}}));
    auto r = sample();
    // The item is in the environment and has a row in the record, but with neither value nor
    // remark the row is dropped, and the section is left with nothing to show.
    addValue(*r->KanjyaJyotaiList, kTaion, 1, QString(), 1);
    const QString text = printed(*r);
    EXPECT_FALSE(text.contains(nk(QStringLiteral("<患者の状態（病状）>"))));
    // A nursing content without items ends its section at once as well.
    EXPECT_FALSE(text.contains(nk(QStringLiteral("<実施した看護・リハビリテーションの内容>"))));
    // Shows that the page did print, so the two missing headings are not just the result of an
    // empty text.
    EXPECT_TRUE(text.contains(nk(QStringLiteral("山田 花子 様"))));
}

TEST_P(PrintFormTest, TheWorkbookFormPicksTheTemplateByCallOptionAndPrintsNothingItself)
{
    ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}}));
    runtime->SetFuncParam(&host.context());
    // With no template to find, the form still works out the path and reports the missing file,
    // which lets the test check the choice without a workbook.
    host.context().stProgramDir = out.path();  // a folder without templates
    // The first two rows differ only in the date: 1 April 2020 takes the _R02 template, 31 March
    // the one without the suffix. The last row has no template for its kind and format under
    // option 0.
    const struct {
        int option;
        int y, m, d;
        int kind;
        const char* syosiki;
        const char* name;  // empty: no template opened
    } cases[] = {
        {1, 2020, 4, 1, 110, "1", "介医_訪問看護記録書Ⅱ_R02.zxt"},
        {1, 2020, 3, 31, 110, "1", "介医_訪問看護記録書Ⅱ.zxt"},
        {0, 2020, 4, 1, 15, "2", "訪問看護記録書Ⅱ.zxt"},
        {0, 2020, 4, 1, 110, "3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = sample(ymd(c.y, c.m, c.d), c.syosiki);
        r->KaigoNaiyoKbn->SetNumber(c.kind);
        // The option travels through the runtime's printer and not through the form, so it is set
        // before the form is made.
        runtime->Printer().RepKbn = c.option;
        TfrmKiroku2DammyRep form;
        form.FZXTarget = r.get();
        form.FOutputMode = TfrmZXRepBase::omPrint;
        // The host serves all cases of the loop; messages left from the case before would spoil
        // the check at the end.
        host.messages().clear();
        // Starts as false so that a true afterwards can only come from the form.
        bool cancel = false;
        form.ZXReportSetPrintSetting(cancel);
        EXPECT_TRUE(cancel) << "the report itself never prints";
        const QString expected = QString::fromUtf8(c.name);
        EXPECT_EQ(form.TemplatePath(),
                  expected.isEmpty() ? QString() : QDir(out.path()).filePath(QStringLiteral("訪問看護/") + expected));
        // The missing template is told; a format without workbook tells nothing.
        EXPECT_EQ(host.messages().messages().empty(), expected.isEmpty());
    }
}

TEST_P(PrintFormTest, ReportThirtyIsTheWorkbookForOptionOneAndForANewOrMissingEnvironment)
{
    // Only layout 1 with option 0 gives the printed form. Option 1 overrides that layout, and a
    // missing environment or layout 2 leads to the workbook even with option 0.
    const struct {
        int yosiki;  // 0: no environment
        int option;
        const QMetaObject* form;
    } cases[] = {
        {0, 0, &TfrmKiroku2DammyRep::staticMetaObject},
        {1, 0, &TfrmRepKangoKiroku2::staticMetaObject},
        {1, 1, &TfrmKiroku2DammyRep::staticMetaObject},
        {2, 0, &TfrmKiroku2DammyRep::staticMetaObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.yosiki << " option " << c.option);
        // Removes the environment of the case before. Without this, a row with layout 0 would
        // still find one when it follows another row.
        host.run(QStringLiteral("delete from GROUPWARE.UG運用業務XML"));
        if (c.yosiki != 0) {
            ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}}, c.yosiki));
        }
        auto r = sample();
        EXPECT_EQ(fKiroku2Report30Form(*r, c.option), c.form);
    }
    TZXDataClass data;
    const QMetaObject* form = nullptr;
    // Reports 20 and 21 are resolved here without a record or key.
    fKiroku2RepFormClass(nullptr, nullptr, 20, &data, &form);
    EXPECT_EQ(form, &TfrmRepKangoKiroku2::staticMetaObject);
    // The variable still holds the class found for report 20, so a null afterwards shows that the
    // call clears the result for a report it has no form for.
    fKiroku2RepFormClass(nullptr, nullptr, 21, &data, &form);
    EXPECT_EQ(form, nullptr);
}

// A screen that prints a record hands its program type over as the printer's report
// variant and names no report: type 1 prints the workbook whatever the environment says;
// another type prints the form unless the environment is missing or of the new layout.
TEST_P(PrintFormTest, ReportThirtyForACallerNamingNoReportFollowsTheReportVariantItHandsOver)
{
    const struct {
        // Variant 1 is tried with all three layout states and gives the workbook each time.
        // Variants 0 and 4 agree: the form for layout 1, the workbook for layout 2.
        int variant;
        int yosiki;  // 0: no environment
        const QMetaObject* form;
    } cases[] = {
        {1, 0, &TfrmKiroku2DammyRep::staticMetaObject}, {1, 1, &TfrmKiroku2DammyRep::staticMetaObject},
        {1, 2, &TfrmKiroku2DammyRep::staticMetaObject}, {0, 0, &TfrmKiroku2DammyRep::staticMetaObject},
        {0, 1, &TfrmRepKangoKiroku2::staticMetaObject}, {0, 2, &TfrmKiroku2DammyRep::staticMetaObject},
        {4, 1, &TfrmRepKangoKiroku2::staticMetaObject}, {4, 2, &TfrmKiroku2DammyRep::staticMetaObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " layout " << c.yosiki);
        host.run(QStringLiteral("delete from GROUPWARE.UG運用業務XML"));
        if (c.yosiki != 0) {
            ASSERT_TRUE(storeEnvironment({{40, "1", {}, "所見"}}, c.yosiki));
        }
        auto r = sample();
        TZXOpenKey key;
        key.Assign(r->ZXOpenKey());
        // Guards the premise: if the copied key named a report, the variant would not be what is
        // being tested.
        ASSERT_TRUE(key.ZXUnyoReportID()->IsNull());
        runtime->Printer().RepKbn = c.variant;
        TZXDataClass data;
        const QMetaObject* form = nullptr;
        fKiroku2RepFormClass(r.get(), &key, 30, &data, &form);
        EXPECT_EQ(form, c.form);
    }
}

TEST_P(PrintFormTest, AChosenEntrysPictureFillsItsTwentyUnitControlAndItsTextStandsBeside)
{
    // General item 721 is a choice of two entries, the second with a red picture larger
    // than the 20 x 20 control; 722 the same with a smaller one; 723 a choice with a
    // note, whose value text carries the note after the entry's name. Items 106, 108 and 109
    // are of them, 107 of 721.
    general(721, 11);
    choiceWithPicture(721, QSize(40, 50), Qt::red);
    general(722, 11);
    choiceWithPicture(722, QSize(12, 16), Qt::red);
    general(723, 18);
    choiceWithPicture(723, QSize(40, 50), Qt::red);
    careItem(106, 721, 2, QStringLiteral("表情"));
    careItem(107, 721, 2, QStringLiteral("顔色"));
    careItem(108, 722, 2, QStringLiteral("姿勢"));
    careItem(109, 723, 2, QStringLiteral("態度"));
    ASSERT_TRUE(storeEnvironment(
        {{rdkPatientState, "1", {{106, 1, "表情"}, {107, 2, "顔色"}, {108, 3, "姿勢"}, {109, 4, "態度"}}}}));

    // The picture's box on the page (72 dpi: one pixel is one point, as the read-back's
    // word boxes are) and the word boxes of the page.
    struct Case {
        int item;
        int condition;
        const char* note;
        qreal width, height;  // the printed picture (points)
        const char* text;     // the value's text beside it
    };
    // The control is 20 x 20 designer pixels, 15 x 15 points; 12 x 16 pixels print as 9 x 12.
    const Case cases[] = {{106, 1, "", 15, 15, "不機嫌"}, {108, 3, "", 9, 12, "不機嫌"}, {109, 4, "目をそらす", 15, 15, "不機嫌（目をそらす）"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto r = sample();
        // "2" picks the second entry, 不機嫌, which carries the red picture. The last argument has to
        // match the item's number in the environment.
        TZVRiyosyaCareKiroku& chosen = addValue(*r->KanjyaJyotaiList, c.item, c.item == 109 ? 18 : 11, QStringLiteral("2"), c.condition);
        chosen.ValueText2()->SetText(QString::fromUtf8(c.note));
        // A second row with the first entry, 良好, which has no picture. It leaves a single red area
        // on the page and marks where the next row begins.
        addValue(*r->KanjyaJyotaiList, 107, 11, QStringLiteral("1"), 2);
        const QString text = printed(*r, QStringLiteral("printform-picture-%1").arg(c.item));
        EXPECT_TRUE(text.contains(nk(QString::fromUtf8(c.text)))) << text.toStdString();
        EXPECT_TRUE(text.contains(nk(QStringLiteral("良好"))));

        const QString pdf = out.filePath(QStringLiteral("record.pdf"));
        const QString base = out.filePath(QStringLiteral("page72"));
        report::testing::runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                                 QStringLiteral("72"), QStringLiteral("-f"),
                                                                 QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                                                 base});
        const QImage page(base + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        // The box starts inside out, so the first red pixel sets all four edges, and a bottom
        // still at -1 means that no red was found.
        int top = page.height(), bottom = -1, left = page.width(), right = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor colour = page.pixelColor(x, y);
                // The limits leave room for slightly blended edge pixels while passing over black
                // text and white paper.
                if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(bottom, 0) << "no picture on the page";
        // Both edges are inside the picture, hence the + 1: columns 10 to 24 are 15 wide. The
        // tolerance covers rounding to whole pixels at 72 dpi.
        EXPECT_NEAR(right - left + 1, c.width, 1.5);
        EXPECT_NEAR(bottom - top + 1, c.height, 1.5);

        const QString boxes = report::testing::runPoppler(QStringLiteral("pdftotext"),
                                                          {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        // Finds the first word that begins with AWord; the pattern does not ask for the word's
        // end, so 不機嫌 also matches when the note follows it directly. This text is not folded, so
        // the search word is passed as it is.
        const auto wordBox = [&boxes](const QString& AWord) {
            const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                                         "yMax=\"([0-9.]+)\">%1")
                                              .arg(QRegularExpression::escape(AWord)));
            const QRegularExpressionMatch m = word.match(boxes);
            // Left, top and bottom are the real ones; the right edge is just left plus 1 and must
            // not be measured. An unfound word gives a null rectangle, which the asserts below
            // catch.
            return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                         QPointF(m.captured(1).toDouble() + 1, m.captured(3).toDouble()))
                                : QRectF();
        };
        // The expected distance from the picture's left edge is 15 points of control plus 1.5 of
        // gap, 16.5 in all. It also holds for the 9 point wide picture, so the text is placed by
        // the control and not by the picture.
        const QRectF name = wordBox(QStringLiteral("不機嫌"));
        const QRectF next = wordBox(QStringLiteral("良好"));
        ASSERT_FALSE(name.isNull()) << boxes.toStdString();
        ASSERT_FALSE(next.isNull());
        // The text starts 2 designer pixels (1.5 points) right of the control, whatever
        // the picture's own width; the next row begins below the picture.
        EXPECT_NEAR(name.left() - left, 16.5, 1.5) << "the text stands beside the 20-pixel control";
        // Both measures count downwards from the top of the page, so a smaller value is higher up.
        EXPECT_LT(name.top(), bottom) << "the text is beside the picture, not under it";
        EXPECT_GT(next.top(), bottom);
    }
}

// The TEST_P bodies above run only through this line, once for each engine that testEngines()
// yields, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, PrintFormTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
