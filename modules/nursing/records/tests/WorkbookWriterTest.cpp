// The record II written into its workbook template and read back by LibreOffice: the
// template names by call option, month and content kind; the vital signs, the face
// scale, the nursing-content lines of either layout, the remarks and the visit cells;
// nothing for a format kind without a workbook.

#include "modules/nursing/records/tests/RecordFormsFixture.h"

#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"

#include "platform/office/tests/LibreOffice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace recordstest;

// Fills the workbook templates of nursing record II and checks the cells after LibreOffice has
// read the saved file. This first test needs no database and covers the choice of the template
// name alone. The remaining tests share a fixture: sample builds a record, write picks the
// template, fills and saves it and returns the sheet as rows, and cell looks up one address in
// them. Environment entries have to be stored before write, because they decide which vital signs
// and nursing lines are placed.
TEST(Kiroku2TemplateName, CallOptionMonthAndContentKindChooseTheName)
{
    // Option 1 adds the leading 介医_. The ending _R02 needs both a visit from April 2020 on and one
    // of certain content kinds: 110 on 2020-04-01 has it and on 2020-03-31 not, while kinds 15 and
    // 50 or no kind at all go without it even in April.
    const struct {
        int option;
        int y, m, d;
        int kind;  // 0: none
        const char* name;
    } cases[] = {
        {1, 2020, 4, 1, 110, "介医_訪問看護記録書Ⅱ_R02.zxt"}, {1, 2020, 3, 31, 110, "介医_訪問看護記録書Ⅱ.zxt"},
        {1, 2020, 4, 1, 15, "介医_訪問看護記録書Ⅱ.zxt"},      {1, 2020, 4, 1, 11, "介医_訪問看護記録書Ⅱ_R02.zxt"},
        {0, 2020, 4, 1, 14, "訪問看護記録書Ⅱ_R02.zxt"},       {2, 2021, 1, 5, 13, "訪問看護記録書Ⅱ_R02.zxt"},
        {0, 2020, 4, 1, 0, "訪問看護記録書Ⅱ.zxt"},            {0, 2019, 4, 1, 12, "訪問看護記録書Ⅱ.zxt"},
        {3, 2020, 4, 1, 50, "訪問看護記録書Ⅱ.zxt"},
    };
    for (const auto& c : cases) {
        TZLKangoKiroku2 record;
        record.HomonDate->SetDate(ymd(c.y, c.m, c.d));
        // Kind 0 leaves the field null, which is a case of its own and not a kind numbered 0.
        if (c.kind != 0)
            record.KaigoNaiyoKbn->SetNumber(c.kind);
        EXPECT_EQ(fKiroku2TemplateName(c.option, record), QString::fromUtf8(c.name))
            << c.option << " " << c.y << "-" << c.m << "-" << c.d << " " << c.kind;
    }
    // The path puts the fixed subfolder 訪問看護 between the template root and the name.
    EXPECT_EQ(fKiroku2TemplatePath(QStringLiteral("/opt/t"), QStringLiteral("a.zxt")), QStringLiteral("/opt/t/訪問看護/a.zxt"));
}

// Points to the templates in the source tree, so the tests fill the shipped files. The build must
// define the macro as a string literal.
QString templateFolder()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護");
}

// Gives the tests a filled record and the way from that record to a readable sheet. Each test gets
// its own fixture object and with it an empty output folder.
class WorkbookWriterTest : public zxtest::OnEngines<RecordFormsHost> {
protected:
    // A record of 2020-03-31 (earlier header) with visitors, texts and the next visit.
    std::unique_ptr<TZLKangoKiroku2> sample(TDateTime day = ymd(2020, 3, 31), int kind = 50)
    {
        // By default the day lies just before April 2020 and the kind is 50, which leads to the
        // template without _R02.
        auto r = record(1, day);
        r->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        r->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        r->MainHomonsyaID->SetSyokuinName(QStringLiteral("看護 花子"));
        r->SubHomonsyaID->SetNumber(kHelper);
        r->SubHomonsyaID->SetSyokuinName(QStringLiteral("補助 一郎"));
        r->MainHomonsyaSikakuID->SetNumber(3);
        r->KaigoNaiyoKbn->SetNumber(kind);
        r->Biko->SetText(QStringLiteral("所見"));
        r->Biko2->SetText(QStringLiteral("特記"));
        // Appears in the sheet only with the new layout, in AX55; the earlier layout leaves that
        // cell empty.
        r->GafHanteiAtai->SetNumber(45);
        r->NextHomonDate->SetDate(ymd(2020, 4, 7));
        r->NextHomonTimeRange->FrTime()->SetTime(QStringLiteral("0930"));
        r->NextHomonTimeRange->ToTime()->SetTime(QStringLiteral("1030"));
        return r;
    }

    // The record written with the shipped template of the name, read back as rows.
    QList<QStringList> write(TZLKangoKiroku2& ARecord, bool ANewLayout, const QString& AName = QString())
    {
        // Without a name the rule for call option 0 decides: the default sample gets 訪問看護記録書Ⅱ.zxt,
        // a record of 2020-04-01 with kind 110 the _R02 one.
        const QString name = AName.isEmpty() ? fKiroku2TemplateName(0, ARecord) : AName;
        TZLKangoKiroku2ExcelRep writer;
        // Layout and quiet mode are set before the template is opened with the record.
        writer.NewLayout = ANewLayout;
        writer.Quiet = true;
        writer.TemplateOpen(QDir(templateFolder()).filePath(name), out.path(), &ARecord);
        // One name for every call, so a test that writes several records replaces the file each
        // time and must use the rows before the next call.
        const QString saved = out.filePath(QStringLiteral("filled.xlsx"));
        EXPECT_TRUE(writer.ExcelSaveAs(saved));
        // The workbook is closed before LibreOffice reads the saved file.
        writer.ExcelClose();
        return office::testing::sheetAsRead(saved);
    }

    // Turns an address into a position in the rows. Letters count in base 26 with A as 1: AR5
    // gives 1 * 26 + 18 = 44, so index 43 in row index 4.
    static QString cell(const QList<QStringList>& ARows, const QString& AAddress)
    {
        int column = 0;
        int i = 0;
        while (i < AAddress.size() && AAddress[i].isLetter())
            column = column * 26 + (AAddress[i++].unicode() - 'A' + 1);
        const int row = AAddress.mid(i).toInt() - 1;
        // The rows read back may be shorter than the address asks for, and such a cell counts as
        // empty. A check for an empty cell therefore says little unless the sheet is known to have
        // content.
        if (row < 0 || row >= ARows.size() || column - 1 >= ARows[row].size())
            return {};
        return ARows[row][column - 1];
    }

    // Joins the whole sheet into one text, to show that a line was written nowhere and not merely
    // missing from one cell.
    static QString allText(const QList<QStringList>& ARows)
    {
        QStringList lines;
        for (const QStringList& row : ARows)
            lines << row.join(QLatin1Char('|'));
        return lines.join(QLatin1Char('\n'));
    }

    // The folder and the files in it are removed when the fixture object goes.
    QTemporaryDir out;
};

// Uses one record with more entries than the sheet has room for, and checks where each lands, what
// is skipped and which cells of the new layout stay empty.
TEST_P(WorkbookWriterTest, TheEarlierLayoutTakesVitalSignsFaceScaleAndFifteenLines)
{
    ASSERT_TRUE(storeEnvironment({{rdkPatientState, "1", {{kOtherVital, 7, "排便回数"}}}, {rdkNursingContent, "1", {}}}));
    auto r = sample();
    addValue(*r->KanjyaJyotaiList, kNotVital, 1, QStringLiteral("良好"));
    addValue(*r->KanjyaJyotaiList, kTaion, 1, QStringLiteral("36.5"));
    addValue(*r->KanjyaJyotaiList, kMyakuhaku, 3, QString());  // no value: skipped
    addValue(*r->KanjyaJyotaiList, kTaion2, 1, QStringLiteral("37.2"));
    // The pulse entry without a value must not use up the cell, so 72 still arrives in Y10.
    addValue(*r->KanjyaJyotaiList, kMyakuhaku, 3, QStringLiteral("72"));
    addValue(*r->KanjyaJyotaiList, kOtherVital, 3, QStringLiteral("2"), 7);
    for (int i = 0; i < 16; ++i)
        addValue(*r->JissiKangoNaiyoList, kNaiyoFirst + i, 1, QStringLiteral("行%1").arg(i + 1));
    r->FaceHandan1->SetNumber(3);

    const auto rows = write(*r, false);
    // Stops here if nothing was read, since the checks for empty cells would pass on an empty
    // sheet.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(cell(rows, "J5"), QStringLiteral("山田 花子 様"));
    EXPECT_EQ(cell(rows, "AR5"), QStringLiteral("看護 花子, 補助 一郎"));  // before 2020: no qualifications
    EXPECT_EQ(cell(rows, "J7"), QStringLiteral("令和2年3月31日 （火）  10:05-11:05"));
    EXPECT_EQ(cell(rows, "J10"), QStringLiteral("36.5"));
    EXPECT_EQ(cell(rows, "Y10"), QStringLiteral("72"));
    // The second temperature and the further vital sign take the slots in list order.
    EXPECT_EQ(cell(rows, "J12"), QStringLiteral("37.2"));
    EXPECT_EQ(cell(rows, "C12"), QString());
    // The name comes from entry 7 in the environment stored above, and the value 2 is written with
    // its counter as 2回.
    EXPECT_EQ(cell(rows, "R12"), QStringLiteral("排便回数"));
    EXPECT_EQ(cell(rows, "Y12"), QStringLiteral("2回"));
    EXPECT_EQ(cell(rows, "AG12"), QString());  // the other category is not written
    EXPECT_EQ(cell(rows, "AN12"), QString());
    EXPECT_EQ(cell(rows, "AC20"), QStringLiteral("○"));
    EXPECT_EQ(cell(rows, "E23"), QStringLiteral("行1"));
    EXPECT_EQ(cell(rows, "E31"), QStringLiteral("行5"));
    EXPECT_EQ(cell(rows, "AB23"), QStringLiteral("行6"));
    EXPECT_EQ(cell(rows, "AY31"), QStringLiteral("行15"));
    // The earlier layout starts its lines at row 23; row 17 is used by the new one.
    EXPECT_EQ(cell(rows, "E17"), QString());
    EXPECT_EQ(allText(rows).contains(QStringLiteral("行16")), false);
    EXPECT_EQ(cell(rows, "E34"), QStringLiteral("所見"));
    EXPECT_EQ(cell(rows, "E55"), QStringLiteral("特記"));
    // A55 and AX55 hold the second remark and the GAF value in the new layout, so here they must
    // stay empty.
    EXPECT_EQ(cell(rows, "A55"), QString());
    EXPECT_EQ(cell(rows, "AX55"), QString());
    EXPECT_EQ(cell(rows, "P60"), QStringLiteral("令和2年4月7日 （火）  09:30-10:30"));
}

// Judgements 1 to 5 belong to the cells M20, U20, AC20, AK20 and AS20. A single one is marked with
// a circle, several are numbered in field order: 2 and 4 give "1" in U20 and "2" in AK20.
TEST_P(WorkbookWriterTest, FaceJudgementsMarkOneCellOrNumberSeveral)
{
    ASSERT_TRUE(storeEnvironment({}));
    const struct {
        std::vector<int> judgements;  // FaceHandan1 ... in order, 0: null
        std::vector<std::pair<const char*, const char*>> cells;
    } cases[] = {
        {{3}, {{"AC20", "○"}, {"M20", ""}}},
        {{2, 4}, {{"U20", "1"}, {"AK20", "2"}, {"AC20", ""}}},
        {{0, 5}, {{"AS20", "○"}}},
        {{6, 1}, {{"M20", "2"}, {"AS20", ""}}},  // a value outside 1-5 writes nothing, yet counts
    };
    for (const auto& c : cases) {
        auto r = sample();
        TZXNumber* fields[] = {r->FaceHandan1, r->FaceHandan2, r->FaceHandan3, r->FaceHandan4, r->FaceHandan5};
        // A 0 leaves its field null. Null fields are not counted, so a 5 in the second field alone
        // still gets the circle.
        for (size_t i = 0; i < c.judgements.size(); ++i)
            if (c.judgements[i] != 0)
                fields[i]->SetNumber(c.judgements[i]);
        const auto rows = write(*r, false);
        for (const auto& [address, text] : c.cells)
            EXPECT_EQ(cell(rows, address), QString::fromUtf8(text)) << address;
    }
}

// Shows the differences of the new layout: which item is the temperature is read from the
// environment, there is room for more lines, and remarks and visitors are written differently.
TEST_P(WorkbookWriterTest, TheNewLayoutTakesItsKeysFromTheEnvironmentAndTwentyFourLines)
{
    ASSERT_TRUE(storeEnvironment({{rdkNursingContent, "2", {}}}, 2, [](TZBRiyosyaDataEnv& env) {
        env.ZBKiroku2NewEnv->CKBunruiID_Baital->SetNumber(1);
        env.ZBKiroku2NewEnv->CKKomokuID_Taion->SetNumber(kOtherVital);  // general item 500
    }));
    auto r = sample(ymd(2020, 4, 1), 110);
    r->SyosikiKbn->SetText(QStringLiteral("2"));
    r->SubHomonsyaSikakuID->SetNumber(1);
    // Since the temperature key now names another item, this value is treated as a further vital
    // sign and goes to J12, while the 3 of the next entry takes J10.
    addValue(*r->KanjyaJyotaiList, kTaion, 1, QStringLiteral("36.5"));  // general item 14: no key now
    addValue(*r->KanjyaJyotaiList, kOtherVital, 3, QStringLiteral("3"));
    for (int i = 0; i < 25; ++i)
        addValue(*r->JissiKangoNaiyoList, kNaiyoFirst + i, 1, QStringLiteral("行%1").arg(i + 1));
    r->FaceHandan1->SetNumber(3);

    const auto rows = write(*r, true);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(cell(rows, "J10"), QStringLiteral("3"));
    EXPECT_EQ(cell(rows, "J12"), QStringLiteral("36.5"));
    EXPECT_EQ(cell(rows, "AC20"), QString());  // no face scale in the new layout
    EXPECT_EQ(cell(rows, "E17"), QStringLiteral("行1"));
    EXPECT_EQ(cell(rows, "E31"), QStringLiteral("行8"));
    EXPECT_EQ(cell(rows, "AB17"), QStringLiteral("行9"));
    EXPECT_EQ(cell(rows, "AY31"), QStringLiteral("行24"));
    EXPECT_FALSE(allText(rows).contains(QStringLiteral("行25")));
    // From 2020 the qualifications follow the names, a line break after a qualified main.
    EXPECT_EQ(cell(rows, "AR5"), QStringLiteral("看護 花子(看護師)\n補助 一郎(保健師)"));
    // The second remark moves from E55 to A55 in this layout, and the GAF value 45 joins it in
    // AX55.
    EXPECT_EQ(cell(rows, "A55"), QStringLiteral("特記"));
    EXPECT_EQ(cell(rows, "E55"), QString());
    EXPECT_EQ(cell(rows, "AX55"), QStringLiteral("45"));
}

// The nursing-content entry is looked up by format. With an entry of format 2 alone, the lines of
// this record are left out, but the rest of the sheet is still filled.
TEST_P(WorkbookWriterTest, WithoutTheNursingContentEntryNoLineIsWritten)
{
    ASSERT_TRUE(storeEnvironment({{rdkNursingContent, "2", {}}}));  // of the other format only
    auto r = sample();
    addValue(*r->JissiKangoNaiyoList, kNaiyoFirst, 1, QStringLiteral("行1"));
    const auto rows = write(*r, false);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(cell(rows, "E23"), QString());
    EXPECT_EQ(cell(rows, "J5"), QStringLiteral("山田 花子 様"));
}

// Format 3 has no workbook. Filling is skipped without an error: write still expects the save to
// succeed, and the cells for name and remark stay empty.
TEST_P(WorkbookWriterTest, FormatKindThreeWritesNothing)
{
    ASSERT_TRUE(storeEnvironment({{rdkNursingContent, "1", {}}}));
    auto r = sample();
    r->SyosikiKbn->SetText(QStringLiteral("3"));
    EXPECT_FALSE(fKiroku2HasWorkbook(*r));
    const auto rows = write(*r, false);
    EXPECT_EQ(cell(rows, "J5"), QString());
    EXPECT_EQ(cell(rows, "E34"), QString());
}

// Stores one institution with two departments of two physicians each, then writes records that
// point to existing, unknown or absent entries.
TEST_P(WorkbookWriterTest, TheInstitutionAndPhysicianAreWrittenWhenFound)
{
    ASSERT_TRUE(storeEnvironment({}));
    TZBIryouKikanM hospital;
    hospital.IryouKikanBunrui->SetText(QStringLiteral("病院"));
    hospital.IryouKikanName->SetText(QStringLiteral("県立病院"));
    for (const char* name : {"内科", "整形外科"}) {
        auto& kamoku = *zx::zx_cast<TZBSinryouKamokuM>(hospital.SinryoKamokuList->ZXAdd());
        kamoku.SinryoKamoku->SetText(QString::fromUtf8(name));
        for (const char* sei : {"佐藤", "鈴木"}) {
            auto& syujii = *zx::zx_cast<TZBSyujiiM>(kamoku.SyujiiList->ZXAdd());
            syujii.PersonName()->SetSei(QString::fromUtf8(sei));
            syujii.PersonName()->SetMei(QStringLiteral("太郎"));
        }
    }
    // Has to be in the database before the loop, as the records carry only numbers and the names
    // are looked up.
    ASSERT_TRUE(inTransaction([&] { return hospital.SaveToDB(); }));
    const struct {
        int kikan, kamoku, syujii;  // 0: none
        const char* a1;
        const char* a2;
    } cases[] = {
        {1, 2, 2, "県立病院", "鈴木 太郎 先生"},
        {1, 1, 1, "県立病院", "佐藤 太郎 先生"},
        {1, 9, 1, "県立病院", ""},
        {1, 2, 0, "県立病院", ""},
        {7, 1, 1, "", ""},
        {0, 1, 1, "", ""},
    };
    // Physician 2 of department 2 is 鈴木. An unknown department 9 or a missing physician leaves A2
    // empty but keeps the institution; an unknown or missing institution leaves both cells empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kikan << "/" << c.kamoku << "/" << c.syujii);
        auto r = sample();
        for (const auto& [field, value] : {std::pair{r->IryoKikanID, c.kikan}, std::pair{r->SinryoKamokuID, c.kamoku},
                                           std::pair{r->SyujiiID, c.syujii}})
            if (value != 0)
                field->SetNumber(value);
        const auto rows = write(*r, false);
        EXPECT_EQ(cell(rows, "A1"), QString::fromUtf8(c.a1));
        // Runs of blanks are reduced to one before comparing, so the check does not depend on the
        // spacing around the name.
        EXPECT_EQ(cell(rows, "A2").simplified(), QString::fromUtf8(c.a2));
    }
}

// The test of the template name is a plain TEST and runs once; the ones on the fixture run for
// each engine.
INSTANTIATE_TEST_SUITE_P(Engines, WorkbookWriterTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
