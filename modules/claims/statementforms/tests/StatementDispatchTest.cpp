// The print call by form code and service month: the unit each code and month reaches across
// every fee revision, the arguments each kind of unit receives, the master narrowed to the
// month whatever the code, and prints through the units on both engines.

#include "ClaimSchema.h"
#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementDispatch.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"

#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/rtl/ConversionError.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <set>
#include <tuple>

namespace statementforms {
namespace {

using namespace statementforms::testing;
using enum EntryShape;

struct DispatchCase {
    int code;
    int month;
    const char* unit;
    EntryShape shape;
};

// Every revision boundary of every form code.
const DispatchCase dispatchCases[] = {
    // Home and community services.
    {1, 202404, "RKR00910", SC}, {1, 201504, "RKR00910", SC}, {1, 201503, "RKR00610", SC},
    {1, 201204, "RKR00610", SC}, {1, 201203, "RKR00510", SC}, {1, 200604, "RKR00510", SC},
    {1, 200603, "RKR00410", S},  {1, 200510, "RKR00410", S},  {1, 200509, "RKR00310", S},
    {1, 200004, "RKR00310", S},
    // Preventive services and the comprehensive programme.
    {22, 201504, "RKR00910", SC}, {22, 201503, "RKR00322", SC}, {22, 200604, "RKR00322", SC},
    {23, 201804, "RKR00921", SC}, {23, 201803, "RKR00920", SC}, {23, 201504, "RKR00920", SC},
    // Short-stay daily-life care.
    {2, 200510, "RKR00611", SCX}, {32, 202404, "RKR00611", SCX}, {2, 200509, "RKR00511", SX},
    {32, 200304, "RKR00511", SX},  {2, 200303, "RKR00411", SX},   {2, 200201, "RKR00411", SX},
    {2, 200112, "RKR00311", SX},
    // Short-stay medical care: the boundary is May 2008, not April.
    {3, 200805, "RKR00712", SCX}, {42, 202404, "RKR00712", SCX}, {3, 200804, "RKR00612", SCX},
    {42, 200510, "RKR00612", SCX}, {3, 200509, "RKR00512", SX},   {3, 200304, "RKR00512", SX},
    {3, 200303, "RKR00412", SX},   {3, 200201, "RKR00412", SX},   {42, 200112, "RKR00312", SX},
    {43, 200004, "RKR00722", SCX}, {44, 202404, "RKR00722", SCX},
    // Short stay in a hospital or clinic.
    {4, 200510, "RKR00613", SCX}, {52, 202404, "RKR00613", SCX}, {4, 200509, "RKR00513", SX},
    {52, 200304, "RKR00513", SX},  {4, 200303, "RKR00413", SX},   {4, 200201, "RKR00413", SX},
    {4, 200112, "RKR00313", SX},
    // Group living and specified facilities.
    {5, 200904, "RKR00520", SC},  {62, 202404, "RKR00520", SC}, {5, 200903, "RKR00420", SC},
    {62, 200604, "RKR00420", SC}, {5, 200603, "RKR00320", S},   {63, 201204, "RKR00563", SC},
    {64, 201203, "RKR00463", SC}, {63, 200904, "RKR00463", SC}, {64, 200903, "RKR00363", SC},
    {63, 200604, "RKR00363", SC}, {64, 200603, "RKR00320", S},  {65, 200604, "RKR00366", SC},
    {66, 202404, "RKR00366", SC}, {67, 201504, "RKR00366", SC}, {65, 200603, "RKR00320", S},
    {67, 200004, "RKR00320", S},
    // Care-plan support and preventive care management.
    {6, 200904, "RKR00540", K},  {72, 202404, "RKR00540", K},  {6, 200903, "RKR00440", K},
    {72, 200604, "RKR00440", K}, {6, 200603, "RKR00340", K0}, {72, 200004, "RKR00340", K0},
    {73, 201504, "RKR00640", K3}, {73, 202404, "RKR00640", K3},
    // Welfare facilities: every month before April 2003 goes to the first unit.
    {7, 200904, "RKR00730", S}, {7, 200903, "RKR00630", S}, {7, 200604, "RKR00630", S},
    {7, 200603, "RKR00530", S}, {7, 200510, "RKR00530", S}, {7, 200509, "RKR00430", S},
    {7, 200304, "RKR00430", S}, {7, 200303, "RKR00330", S}, {7, 200201, "RKR00330", S},
    // Health facilities.
    {8, 201804, "RKR00931", S}, {8, 201803, "RKR00831", S}, {8, 201204, "RKR00831", S},
    {8, 201203, "RKR00731", S}, {8, 200904, "RKR00731", S}, {8, 200903, "RKR00631", S},
    {8, 200805, "RKR00631", S}, {8, 200804, "RKR00531", S}, {8, 200510, "RKR00531", S},
    {8, 200509, "RKR00431", S}, {8, 200304, "RKR00431", S}, {8, 200303, "RKR00331", S},
    {8, 200212, "RKR00331", S},
    // The care medical institute.
    {92, 201804, "RKR00741", S}, {92, 200004, "RKR00741", S},
    // Medical-care facilities.
    {9, 201804, "RKR00732", S}, {9, 201803, "RKR00632", S}, {9, 200904, "RKR00632", S},
    {9, 200903, "RKR00532", S}, {9, 200510, "RKR00532", S}, {9, 200509, "RKR00432", S},
    {9, 200304, "RKR00432", S}, {9, 200303, "RKR00332", S}, {9, 200201, "RKR00332", S},
    // Benefit-management slips.
    {10, 200004, "RKR00350", P},  {10, 202404, "RKR00350", P},  {11, 200004, "RKR00351", P0},
    {11, 202404, "RKR00351", P0}, {12, 201504, "RKR00552", P},  {12, 201503, "RKR00452", P},
    {12, 200604, "RKR00452", P},  {12, 200603, "RKR00352", P},  {12, 200004, "RKR00352", P},
};

TEST(DispatchTableTest, EachCodeAndMonthReachesItsUnit)
{
    for (const auto& c : dispatchCases) {
        const auto entry = dispatchEntry(c.code, c.month);
        ASSERT_TRUE(entry.has_value()) << c.code << " " << c.month;
        EXPECT_EQ(entry->unit, QString::fromLatin1(c.unit)) << c.code << " " << c.month;
        EXPECT_EQ(entry->shape, c.shape) << c.code << " " << c.month;
    }

    // Codes without a form, and months before a form's first.
    const struct {
        int code;
        int month;
    } none[] = {{0, 202404},  {13, 202404}, {21, 202404}, {24, 202404}, {31, 202404}, {45, 202404},
                {68, 202404}, {74, 202404}, {91, 202404}, {93, 202404}, {99, 202404}, {-1, 202404},
                {22, 200603}, {23, 201503}, {73, 201503}, {73, 200004}};
    for (const auto& n : none)
        EXPECT_FALSE(dispatchEntry(n.code, n.month).has_value()) << n.code << " " << n.month;
}

YosikiPrintRequest sampleRequest(int code, int month)
{
    YosikiPrintRequest r;
    r.allRiyosya = true;
    r.yosikiCD = code;
    r.riyosyaID = QStringLiteral("123");
    r.jigyosyoCD = 7;
    r.seikyuYM = 202405;
    r.serviceYM = month;
    r.hhknsBng = QStringLiteral("0000012345");
    r.sichosonCD = 131016;
    r.printMode = 3;
    r.previewCopies = 4;
    r.teikyoSyomei = 1;
    r.tanTwin = 1;
    r.kyotakuJigyoNo = QStringLiteral("1370000009");
    r.kyotakuJigyoAddr = QStringLiteral("東京都千代田区");
    return r;
}

// A unit the system prints is registered with its own form, for every code it is reached by.
TEST(DispatchTableTest, TheUnitsOfTheSystemPrintTheirOwnForms)
{
    int found = 0;
    for (const auto& c : dispatchCases) {
        const FormDefinition* form = PrintUnitCatalog::built().find(QString::fromLatin1(c.unit), c.code);
        if (!form)
            continue;
        ++found;
        EXPECT_EQ(form->unit, QString::fromLatin1(c.unit)) << c.code << " " << c.month;
    }
    // The units of the first period, the later home, group-living and care-plan units and the slips.
    for (const char* unit : {"RKR00310", "RKR00611", "RKR00532", "RKR00910", "RKR00366", "RKR00640", "RKR00350",
                             "RKR00351", "RKR00352", "RKR00552", "RKR00612", "RKR00613", "RKR00712", "RKR00722",
                             "RKR00741"})
        EXPECT_NE(PrintUnitCatalog::built().find(QString::fromLatin1(unit), 0), nullptr) << unit;
    EXPECT_GT(found, 0);
    EXPECT_EQ(PrintUnitCatalog::built().find(QStringLiteral("RKR99999"), 1), nullptr);
}

// A statement that fills every part a form of any kind prints: two lines, a total column, the
// short-stay totals, an emergency care record, a special medical record with its items, the
// specified residents and the stay.
THknRepKyotaku fullStatement()
{
    THknRepKyotaku statement = sampleStatement();
    statement.NyusyoDate = QStringLiteral("平成15年06月01日");
    statement.TaisyoDate = QStringLiteral("平成15年06月20日");
    statement.NyusyoJitNissu = QStringLiteral("20");
    statement.TankiKeikakuNissu = 7;
    statement.TankiJitNissu = 6;
    statement.Riyosya.YokaigoKbn = 21;
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    addLine(payer, QStringLiteral("短期療養１"), QStringLiteral("221111"), QStringLiteral("1000"), QStringLiteral("6"),
            QStringLiteral("6000"));
    addLine(payer, QStringLiteral("短期療養２"), QStringLiteral("221112"), QStringLiteral("800"), QStringLiteral("1"),
            QStringLiteral("800"));
    addColumn(payer, QStringLiteral("22"), QStringLiteral("短期療養"), QStringLiteral("6800"), QStringLiteral("1072"));
    setShortStayTotals(payer, 6);
    addEmergency(payer, 2);
    addSpecial(payer, QStringLiteral("肺炎"), 2, 2);
    addResidents(payer, 2);
    return statement;
}

// A care-plan office's statement of two insured persons of one insurer, one of them with a
// public payer, each with a line and a remark.
THknRepKaigoSien supportOffice()
{
    THknRepKaigoSien statement;
    statement.Jigyosya.JigyosyoNo = QStringLiteral("1370000007");
    statement.Jigyosya.Name = QStringLiteral("支援センター本店");
    statement.Jigyosya.PostalCode = QStringLiteral("100-0001");
    statement.Jigyosya.Address1 = QStringLiteral("東京都千代田区");
    statement.Jigyosya.Address2 = QStringLiteral("一丁目");
    statement.Jigyosya.Telephone = QStringLiteral("03-1111");
    statement.Jigyosya.Tanka = QStringLiteral("1090");
    auto group = std::make_unique<THknRepHokenKohiBetuSien>();
    group->HokensyaNo = QStringLiteral("131016");
    group->KohiFutansyaNo = QStringLiteral("12345678");
    for (int i = 1; i <= 2; ++i) {
        auto r = std::make_unique<THknRepRiyosyaSien>();
        r->HihokenNo = QStringLiteral("000000000%1").arg(i);
        r->KohiJukyusyaNo = QStringLiteral("0000765");
        r->Name = QStringLiteral("利用者%1").arg(i);
        r->Kana = QStringLiteral("ｶｲｺﾞ");
        r->BirthDateText = QStringLiteral("昭和10年02月03日");
        r->Sex = i;
        r->YokaigoKbn = 3 + i;
        r->NinteiStartText = QStringLiteral("平成21年10月01日");
        r->NinteiEndText = QStringLiteral("平成22年09月30日");
        r->TodokedeDateText = QStringLiteral("平成21年10月05日");
        r->ServiceCode = QStringLiteral("431111");
        r->Tensu = QStringLiteral("1086");
        r->Seikyu = QStringLiteral("11598");
        r->SienSenmoninNo = QStringLiteral("13000001");
        r->Tekiyo = QStringLiteral("摘要");
        auto line = std::make_unique<THknRepKohiBetuMeisai>();
        line->ServiceName = QStringLiteral("居宅介護支援");
        line->ServiceCode = QStringLiteral("431111");
        line->Tensu = QStringLiteral("1086");
        line->Nissu = QStringLiteral("1");
        line->ServiceTensu = QStringLiteral("1086");
        r->Lines.push_back(std::move(line));
        group->Riyosya.push_back(std::move(r));
    }
    statement.Groups.push_back(std::move(group));
    return statement;
}

// Every form the print call reaches, in each of its months, prints its captions and the
// statement's values each in its own place, within its own box and within the form: a caption
// never runs into another, out of its box or off the form. Each unit is laid out in the month
// of its case and, where it still prints them, in the months the era choices (May 2019) and
// the present revision bring.
TEST(DispatchTableTest, EveryFormsTextsStandClearOfEachOther)
{
    const SlipOffice slipOffice{QStringLiteral("1370000007"), QStringLiteral("東京都千代田区一丁目")};
    std::set<std::tuple<QString, int, int>> seen;
    for (const auto& c : dispatchCases) {
        const bool office = c.shape == K || c.shape == K3 || c.shape == K0;
        const QString unit = QString::fromLatin1(c.unit);
        const FormDefinition* form = PrintUnitCatalog::built().find(unit, c.code);
        if (!form)
            continue;
        for (const int month : {c.month, 201905, 202410}) {
            const auto entry = dispatchEntry(c.code, month);
            if (month < c.month || !entry || entry->unit != unit || !seen.insert({unit, c.code, month}).second)
                continue;
            PrintOptions options;
            options.serviceYM = month;
            options.yosikiCD = c.code;
            StatementFormPrinter printer(*form);
            const report::Document document = c.shape == P || c.shape == P0 ? printer.layOut(sampleSlip(), slipOffice, options)
                                              : office ? printer.layOut(supportOffice(), options)
                                                       : printer.layOut(fullStatement(), options);
            ASSERT_GE(document.pageCount(), 1) << c.unit;
            const std::string what = std::string(c.unit) + " " + std::to_string(c.code) + " " + std::to_string(month);
            const QStringList over = textsOverEachOther(document.pages[0]);
            EXPECT_TRUE(over.isEmpty()) << what << ":\n" << over.join(QLatin1Char('\n')).toStdString();
            const QStringList wide = textsWiderThanTheirBoxes(document.pages[0]);
            EXPECT_TRUE(wide.isEmpty()) << what << ":\n" << wide.join(QLatin1Char('\n')).toStdString();
            const QStringList outside = textsOutsideTheForm(document.pages[0]);
            EXPECT_TRUE(outside.isEmpty()) << what << ":\n" << outside.join(QLatin1Char('\n')).toStdString();
            report::renderImage(document, 1, 110).save(
                shotPath(QStringLiteral("%1-%2-%3").arg(unit).arg(c.code).arg(month), QStringLiteral("catalogue")));
        }
    }
    EXPECT_GT(seen.size(), 80u);
}

// Form 様式第二 in each of its revisions and kinds: the insured person's and the claiming
// office's blocks keep their boxes and captions inside their own frames, clear of each other's
// lines; from the 2006 revision on no rule of the whole sheet runs through a text, the totals'
// digits included.
TEST(DispatchTableTest, TheHomeServiceFormsTextsStandClearOfTheirRules)
{
    // The title, the public payer, the insured person and the claiming office.
    const QRectF header(0, 0, 210, 105);
    const QRectF sheet(0, 0, 210, 297);
    const QStringList beforeApril2006 = {QStringLiteral("RKR00310"), QStringLiteral("RKR00410")};
    std::set<std::tuple<QString, int, int>> seen;
    for (const auto& c : dispatchCases) {
        const QString unit = QString::fromLatin1(c.unit);
        const FormDefinition* form = PrintUnitCatalog::built().find(unit, c.code);
        if (!form || !form->reportTitle.startsWith(QStringLiteral("居宅　様式２")))
            continue;
        for (const int month : {c.month, 201905, 202410}) {
            const auto entry = dispatchEntry(c.code, month);
            if (month < c.month || !entry || entry->unit != unit || !seen.insert({unit, c.code, month}).second)
                continue;
            PrintOptions options;
            options.serviceYM = month;
            options.yosikiCD = c.code;
            const report::Document document = StatementFormPrinter(*form).layOut(fullStatement(), options);
            ASSERT_GE(document.pageCount(), 1) << c.unit;
            const QStringList cut = textsCutByRules(document.pages[0], beforeApril2006.contains(unit) ? header : sheet);
            EXPECT_TRUE(cut.isEmpty()) << c.unit << " " << c.code << " " << month << ":\n"
                                       << cut.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_GE(seen.size(), 4u);
}

TEST(DispatchTableTest, EachShapeTakesItsArguments)
{
    const YosikiPrintRequest r = sampleRequest(42, 202404);
    const struct {
        EntryShape shape;
        const char* riyosyaID;
        int copies;
        int syomei;
        int tan;
        int code;
        bool all;
    } cases[] = {
        {S, "123", 4, 1, 0, 0, false},  {SC, "123", 4, 1, 0, 42, false}, {SX, "123", 4, 1, 1, 0, false},
        {SCX, "123", 4, 1, 1, 42, false}, {K, "123", 4, 1, 0, 42, true}, {K3, "123", 4, 1, 0, 42, true},
        // The first period's care-plan unit: no recipient key and one copy, whatever was asked.
        {K0, "", 1, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        const StatementRequest s = statementRequestOf(r, c.shape);
        const int shape = static_cast<int>(c.shape);
        EXPECT_EQ(s.riyosyaID, QString::fromLatin1(c.riyosyaID)) << shape;
        EXPECT_EQ(s.copies, c.copies) << shape;
        EXPECT_EQ(s.syomeiMode, c.syomei) << shape;
        EXPECT_EQ(s.useTanTables, c.tan) << shape;
        EXPECT_EQ(s.yosikiCD, c.code) << shape;
        EXPECT_EQ(s.allRecipients, c.all) << shape;
        EXPECT_EQ(s.jigyosyoCD, 7);
        EXPECT_EQ(s.seikyuYM, 202405);
        EXPECT_EQ(s.serviceYM, 202404);
        EXPECT_EQ(s.hhknsBng, QStringLiteral("0000012345"));
        EXPECT_EQ(s.sichosonCD, 131016);
        EXPECT_EQ(s.printMode, 3);
    }
    for (const EntryShape shape : {P, P0}) {
        const SlipRequest s = slipRequestOf(r, shape);
        EXPECT_EQ(s.printMode, 3);
        EXPECT_EQ(s.riyosyaID, QStringLiteral("123"));
        EXPECT_EQ(s.copies, 1);  // whatever the statements' copies
        EXPECT_EQ(s.tankiFlag, 0);
        ASSERT_TRUE(s.namedOffice.has_value());
        EXPECT_EQ(s.namedOffice->number, QStringLiteral("1370000009"));
        EXPECT_EQ(s.namedOffice->address, QStringLiteral("東京都千代田区"));
        EXPECT_EQ(s.serviceYM, 202404);
        EXPECT_EQ(s.hhknsBng, QStringLiteral("0000012345"));
    }
}

class DispatchTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '2512345678')"));
        // A unit price of April 2015 only: the narrowing to a month shows in the master.
        exec(QStringLiteral("insert into BASIC.社会資源別単価マスタ values (1100, 10, 1, to_date('2015/04/01', 'yyyy/mm/dd'),"
                            " to_date('2015/04/30', 'yyyy/mm/dd'), 1090, 100)"));
    }

    void exec(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }

    DispatchResult dispatch(const YosikiPrintRequest& request, const PrintUnitCatalog& units)
    {
        return pPrintYosiki(request, {database(), hoken, master, output}, units);
    }

    // Form 2 of April 2015 with a loader that hands over a statement and keeps the key.
    PrintUnitCatalog form2Catalogue()
    {
        PrintUnitCatalog units;
        units.add(QStringLiteral("RKR00910"), [this](int yosikiCD) {
            loadingForm = formRKR00910(yosikiCD);
            loadingForm.load = [this](const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&,
                                      const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
                loadedKey = key;
                statement = sampleStatement();
                addPayer(statement, {}, {});
                return true;
            };
            return &loadingForm;
        });
        return units;
    }

    THokenInfo hoken;
    TMasterInfo master;
    RecordingOutput output;
    FormDefinition loadingForm;
    TMeisaiLoadKey loadedKey;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

TEST_P(DispatchTest, TheMasterFollowsTheServiceMonthWhateverTheCode)
{
    // A code without a form prints nothing and says nothing, but the master is narrowed.
    EXPECT_EQ(dispatch(sampleRequest(99, 201504), PrintUnitCatalog::built()), DispatchResult::NoForm);
    EXPECT_EQ(master.SigenTankaList.size(), 1u);
    EXPECT_EQ(dispatch(sampleRequest(73, 201503), PrintUnitCatalog::built()), DispatchResult::NoForm);
    EXPECT_TRUE(master.SigenTankaList.empty());
    EXPECT_TRUE(output.previewed.empty());
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(messages.messages().empty());

    // A month that is no date fails before anything, the master untouched.
    EXPECT_EQ(dispatch(sampleRequest(99, 201504), PrintUnitCatalog::built()), DispatchResult::NoForm);
    for (const int month : {201513, 201500, 20150, 2015, 0, -201504})
        EXPECT_THROW(dispatch(sampleRequest(1, month), PrintUnitCatalog::built()), rtl::ConversionError) << month;
    EXPECT_EQ(master.SigenTankaList.size(), 1u);
    EXPECT_TRUE(output.printed.empty());
}

TEST_P(DispatchTest, AUnitNotInTheSystemIsToldAndPrintsNothing)
{
    const PrintUnitCatalog none;
    EXPECT_EQ(dispatch(sampleRequest(1, 202404), none), DispatchResult::UnitUnavailable);
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(output.previewed.empty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("RKR00910")));
}

TEST_P(DispatchTest, AStatementPrintsThroughItsUnitWithTheCallersArguments)
{
    YosikiPrintRequest request = sampleRequest(22, 202404);
    request.printMode = 1;
    request.teikyoSyomei = 0;
    ASSERT_EQ(dispatch(request, form2Catalogue()), DispatchResult::Printed);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.lastCopies, 4);
    EXPECT_EQ(loadedKey.YosikiCD, 22);
    EXPECT_EQ(loadedKey.RiyosyaID, QStringLiteral("123"));
    EXPECT_EQ(loadedKey.JigyosyoCD, 7);
    EXPECT_EQ(loadedKey.SkNengetsu, 202405);
    EXPECT_EQ(loadedKey.TeikyoYM, 202404);

    // On paper: the preventive form of the unit, the insured number in its boxes, the
    // heading of the office's prefecture (25: the boxed heading with its identifier).
    // A folder of its own: the test runs once per engine, possibly at the same time.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dispatch-form22.pdf"));
    ASSERT_TRUE(report::writePdf(output.printed.front(), path));
    const auto words = pdfWords(path, 1);
    const FormDefinition& form = formRKR00910(22);
    EXPECT_EQ(wordsIn(words, digitArea(form, QStringLiteral("hihokenNo"), 10)),
              sampleStatement().Riyosya.HihokenNo);
    QString all;
    for (const PdfWord& word : words)
        all += word.text;
    EXPECT_TRUE(all.contains(QStringLiteral("様式第二（二）"))) << all.toStdString();

    // Mode 3 prints with the monitor stamp, mode 2 previews with it; the preview takes the
    // caller's copies.
    output.printed.clear();
    request.printMode = 3;
    ASSERT_EQ(dispatch(request, form2Catalogue()), DispatchResult::Printed);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_TRUE(output.printed.front().pages.front().texts().contains(QStringLiteral("モニタ印刷")));
    request.printMode = 2;
    ASSERT_EQ(dispatch(request, form2Catalogue()), DispatchResult::Printed);
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_TRUE(output.previewed.front().pages.front().texts().contains(QStringLiteral("モニタ印刷")));
    EXPECT_EQ(output.lastCopies, 4);
    request.printMode = 0;
    ASSERT_EQ(dispatch(request, form2Catalogue()), DispatchResult::Printed);
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_FALSE(output.previewed.back().pages.front().texts().contains(QStringLiteral("モニタ印刷")));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(DispatchTest, TheCallersCertificateSwitchReachesTheUnit)
{
    const auto texts = [](const report::Document& document) {
        QString all;
        for (const QString& text : document.pages.front().texts())
            all += text;
        return all;
    };
    for (const int syomei : {0, 1}) {
        RecordingOutput printed;
        YosikiPrintRequest request = sampleRequest(22, 202404);
        request.printMode = 1;
        request.teikyoSyomei = syomei;
        ASSERT_EQ(pPrintYosiki(request, {database(), hoken, master, printed}, form2Catalogue()),
                  DispatchResult::Printed);
        ASSERT_EQ(printed.printed.size(), 1u);
        const QString all = texts(printed.printed.front());
        // A certificate prints its own title and no form number or record identifier.
        EXPECT_EQ(all.contains(QStringLiteral("サービス提供証明書")), syomei == 1) << syomei;
        EXPECT_EQ(all.contains(QStringLiteral("様式第二（二）")), syomei == 0) << syomei;
    }
}

// The short-stay medical units and the care medical institute print through the system's
// catalogue, each the sheet of the request's code.
TEST_P(DispatchTest, TheMedicalShortStayAndInstituteUnitsPrint)
{
    const struct {
        int code;
        int month;
        const char* text;
        const char* id;  // the sheet's exchange number
    } cases[] = {{3, 200805, "様式第四", "7155"},      {42, 201905, "様式第四（二）", "7156"},
                 {43, 201804, "様式第四（三）", "7157"}, {44, 200004, "様式第四（四）", "7158"},
                 {92, 201905, "様式第九（二）", "7196"}, {3, 200510, "様式第四", "7153"},
                 {3, 200804, "様式第四", "7153"},      {42, 200604, "様式第四（二）", "7154"},
                 // Before April 2006 the preventive code prints the care statement.
                 {42, 200510, "様式第四", "7153"},       {52, 200603, "様式第五", "7164"},
                 {4, 200510, "様式第五", "7164"},      {4, 202404, "様式第五", "7164"},
                 {52, 200604, "様式第五（二）", "7165"}, {52, 202404, "様式第五（二）", "7165"}};
    for (const auto& c : cases) {
        RecordingOutput printed;
        YosikiPrintRequest request = sampleRequest(c.code, c.month);
        request.printMode = 1;
        request.teikyoSyomei = 0;
        ASSERT_EQ(pPrintYosiki(request, {database(), hoken, master, printed}, PrintUnitCatalog::built()),
                  DispatchResult::Printed)
            << c.code << " " << c.month;
        ASSERT_EQ(printed.printed.size(), 1u);
        const QStringList texts = printed.printed.front().pages.front().texts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << c.code << " " << c.month;
        EXPECT_TRUE(texts.contains(QString::fromLatin1(c.id))) << c.code << " " << c.month;
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(DispatchTest, ASlipPrintsThroughTheUnitOfItsMonth)
{
    const QString key = zxcommon::fChrKeyGet(QStringLiteral("123"), 15);
    exec(QStringLiteral("insert into RECEIPT.事業所情報 values (202405, 202404, 7, '1370000007', '本店', '100-0001',"
                        " '東京都', '一丁目', '03-1111', 1090)"));
    exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                        " 被保険者番号, 市町村ＣＤ, 氏名, フリガナ, 保険者番号, 生年月日, 性別, 要介護状態区分コード)"
                        " values (202405, 202404, 7, '%1', 12, '0000012345', 131016, '介護　花子', 'ｶｲｺﾞﾊﾅｺ', 13101,"
                        " to_date('1935/02/03', 'yyyy/mm/dd'), '2', 4)")
             .arg(key));
    exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                        " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード,"
                        " 事業所区分コード, 給付計画点数日数, 支給限度額) values (202405, 202404, 7, 131016, '%1',"
                        " '0000012345', 3, 1, 7, '11', 1, 1001, 16765)")
             .arg(key));
    hoken.RiyosyaID = QStringLiteral("123");
    hoken.SichosonCD = 131016;
    hoken.HiHokensyaNo = QStringLiteral("0000012345");

    // Mode 2 prints a slip as the slip units take it: on the printer, without a stamp, and
    // the form-11 unit prints the office it reads, not the one the caller names.
    for (const int mode : {1, 2}) {
        RecordingOutput printed;
        YosikiPrintRequest request = sampleRequest(12, 202404);
        request.printMode = mode;
        ASSERT_EQ(pPrintYosiki(request, {database(), hoken, master, printed}), DispatchResult::Printed) << mode;
        ASSERT_EQ(printed.printed.size(), 1u);
        EXPECT_EQ(printed.lastCopies, 1);
        const report::Page& page = printed.printed.front().pages.front();
        EXPECT_EQ(drawnDigits(page, QStringLiteral("sienJigyosyoNo")), QStringLiteral("1370000007"));
        EXPECT_TRUE(page.texts().contains(QStringLiteral("8222")));
        EXPECT_FALSE(page.texts().contains(QStringLiteral("モニタ印刷")));
    }
    // Modes the slips do not have print nothing.
    RecordingOutput none;
    YosikiPrintRequest request = sampleRequest(12, 202404);
    request.printMode = 4;
    EXPECT_EQ(pPrintYosiki(request, {database(), hoken, master, none}), DispatchResult::NotPrinted);
    EXPECT_TRUE(none.printed.empty());
    EXPECT_TRUE(none.previewed.empty());
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DispatchTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
