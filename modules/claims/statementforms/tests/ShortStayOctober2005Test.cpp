// 様式第四 and 様式第五 from October 2005: the care and the preventive statements by form code
// and service month, the values in their boxes, the specified residents four to a page and
// the certificate.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// One printed form as the tests loop over it. The two codes select its care and its preventive
// statement through `form`, and `hospital` decides which detail block statementOf fills and which
// detail fields a test may look for. A hospital unit has special medical items and no emergency
// care; the other has the reverse.
struct Unit {
    const char* name;
    // Takes the form code first and the service month second, the reverse of the argument order of
    // at() below. Both are plain ints, so a swapped call compiles without complaint.
    const FormDefinition& (*form)(int yosikiCD, int serviceYM);
    int careCode;
    int preventiveCode;
    bool hospital;
};

// The case tables below pick a unit by its index here, 0 for form 4 and 1 for form 5, so
// reordering the entries or inserting one in front silently points those cases at the wrong form.
const Unit units[] = {{"RKR00612", formRKR00612, 3, 42, false}, {"RKR00613", formRKR00613, 4, 52, true}};

// A statement of `lines` service lines, `residents` specified-resident lines and the emergency
// care (form 4) or the special medical treatment (form 5) with `details` remarks or items.
THknRepKyotaku statementOf(const Unit& unit, int lines, int residents, int details)
{
    // Each call starts from a fresh sample and returns it by value, so a test can overwrite names,
    // dates or items without affecting the next case.
    THknRepKyotaku statement = sampleStatement();
    // Admission on the 3rd and discharge on the 20th count both ends: 20 - 3 + 1 = 18 days, the
    // figure passed to the totals and set as JitNissuText below. Change the dates and the day
    // counts together.
    statement.NyusyoDate = QStringLiteral("平成18年04月03日");
    statement.TaisyoDate = QStringLiteral("平成18年04月20日");
    THknRepKohiBetu& payer = addPayer(statement, QStringLiteral("12345678"), QStringLiteral("7654321"));
    // Every line gets its own values so that a test can tell rows apart. The code's third digit is
    // i % 10, giving 220111, 221111, 222111, and the last argument grows by 1000, so three lines
    // sum to 1000 + 2000 + 3000 = 6000. From the eleventh line on the codes repeat, but the names
    // stay unique.
    for (int i = 0; i < lines; ++i)
        addLine(payer, QStringLiteral("短期療養%1").arg(i + 1), QStringLiteral("22") + QString::number(i % 10) + QStringLiteral("111"),
                QStringLiteral("900"), QStringLiteral("10"), QString::number(1000 * (i + 1)));
    addResidents(payer, residents);
    setShortStayTotals(payer, 18);
    payer.Syukei.JitNissuText = QStringLiteral("18");
    // Only one of the two detail blocks is added. Tests that reach into KinkyuRyoyo or count
    // kinkyuTekiyo must therefore check `hospital` first.
    if (unit.hospital)
        addSpecial(payer, QStringLiteral("骨折"), 0, details);
    else
        addEmergency(payer, details);
    return statement;
}

// Month and code go into the options, not the printer. The tests build a printer once from the
// care statement of October 2005 and expect these two values to decide which statement and month's
// layout comes out.
PrintOptions at(int serviceYM, int yosikiCD)
{
    PrintOptions options;
    options.serviceYM = serviceYM;
    options.yosikiCD = yosikiCD;
    return options;
}

TEST(ShortStayOctober2005Test, ValuesInTheirBoxes)
{
    for (const Unit& unit : units) {
        // The printer is given the care definition of October 2005 on purpose, although everything
        // below is printed for April 2006. One printer serves both codes, so the test also shows
        // that a print is not tied to the definition the printer was built with.
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));
        for (const int code : {unit.careCode, unit.preventiveCode}) {
            const report::Document document = printer.layOut(statementOf(unit, 3, 2, 2), at(200604, code));
            // An assertion, not an expectation, because the checks below read page 1. A failure
            // ends the whole test, including the units still to come.
            ASSERT_EQ(document.pageCount(), 1) << unit.name;
            // The boxes are looked up in the definition for the code and month being printed, not
            // in the one handed to the printer.
            const FormDefinition& form = unit.form(code, 200604);
            // The third value in an entry is the distance down from the field's first row. Service
            // lines are 17 apart, so 34 is the third line with code 222111, and 17 is the second
            // with 2000; residents are 16 apart, so 16 is the second resident. The resident sums
            // follow from two equal lines: 2 × 42780 = 85560 cost, 2 × 12090 = 24180 charge, and
            // 85560 - 24180 = 61380 claimed.
            expectInBoxes(form, document, 1,
                          {{"kohiFutansyaNo", 8, 0, "12345678"}, {"hihokenNo", 10, 0, "0000123456"},
                           {"jigyosyoNo", 10, 0, "1312345678"}, {"planJigyosyoNo", 10, 0, "1398765432"},
                           {"nyusyoYear", 2, 0, "18"},         {"nyusyoDay", 2, 0, "03"},
                           {"taisyoDay", 2, 0, "20"},          {"jitNissu", 2, 0, "18"},
                           {"serviceCode", 6, 0, "220111"},    {"serviceCode", 6, 34, "222111"},
                           {"serviceTensu", 5, 17, "2000"},    {"lineTotal", 6, 0, "6000"},
                           {"keikakuTensu", 6, 0, "13000"},    {"gendogaiTensu", 6, 0, "345"},
                           {"unitsTotal", 6, 0, "12345"},      {"unitPrice", 4, 0, "1050"},
                           {"residentCode", 6, 16, "591111"},  {"residentLimit", 4, 0, "390"},
                           {"residentCost", 6, 16, "42780"},   {"residentCharge", 5, 0, "12090"},
                           {"residentCostTotal", 7, 0, "85560"}, {"residentChargeTotal", 5, 0, "24180"},
                           {"residentClaimTotal", 7, 0, "61380"}});
            // The detail fields differ by form, so each is checked only where statementOf has
            // filled the matching block.
            if (unit.hospital)
                expectInBoxes(form, document, 1,
                              {{"itemHokenTanisu", 5, 16, "500"}, {"itemNumber", 2, 0, "10"}, {"specialHokenTotal", 6, 0, "1450"}});
            else
                expectInBoxes(form, document, 1, {{"kinkyuSyokei", 5, 0, "1500"}, {"goukeiTensu", 6, 0, "1500"}});
            // The variant becomes part of the image name, as in RKR00612-care, so the second pass
            // of the inner loop does not overwrite the picture of the first.
            const QString variant = code == unit.careCode ? QStringLiteral("care") : QStringLiteral("preventive");
            // The picture is there to be looked at: the test checks that it renders and saves, not
            // what it shows.
            EXPECT_TRUE(report::renderImage(document, 1, 100)
                            .save(shotPath(QString::fromLatin1(unit.name) + QLatin1Char('-') + variant, QStringLiteral("forms54f"))));
        }
    }
}

// The values' boxes stand where each form puts them: the plan office, the stay, the lines and
// their sum, the emergency rows or the items, the claim totals and the specified residents.
TEST(ShortStayOctober2005Test, EachFormPutsItsBoxesInItsOwnRows)
{
    const struct {
        // Index into `units` above.
        int unit;
        const char* field;
        qreal x;  // 0: any
        // The y of the field's first row; later rows follow from rowStep, which is checked
        // separately below.
        qreal y;
    } cases[] = {
        {0, "planJigyosyoNo", 445, 404},   {0, "nyusyoYear", 593, 385},     {0, "nyusyoMonth", 653, 385},
        {0, "nyusyoDay", 713, 385},        {0, "taisyoYear", 593, 406},     {0, "jitNissu", 732, 424},
        {0, "serviceCode", 0, 467},        {0, "lineTotal", 0, 583},        {0, "kinkyuSyokei", 0, 646},
        {0, "rehabiriTensu", 0, 661},      {0, "syotiTensu", 0, 676},       {0, "syujutuTensu", 0, 691},
        {0, "masuiTensu", 0, 706},         {0, "hosyasenTensu", 0, 721},    {0, "goukeiTensu", 0, 736},
        {0, "ousinNissu", 0, 754},         {0, "keikakuTensu", 327, 794},   {0, "gendoTensu", 327, 811},
        {0, "gendogaiTensu", 327, 827},    {0, "unitsTotal", 327, 843},     {0, "unitPrice", 282, 859},
        {0, "hokenRitu", 0, 874},          {0, "residentCode", 224, 947},   {0, "residentPrice", 282, 947},
        {0, "residentLimit", 344, 947},    {0, "residentDays", 372, 947},   {0, "residentCost", 456, 947},
        {0, "residentClaim", 540, 947},    {0, "residentCharge", 734, 947}, {0, "residentCostTotal", 456, 1010},
        {0, "residentChargeTotal", 734, 1010}, {0, "residentClaimTotal", 540, 1035},
        {1, "planJigyosyoNo", 445, 403},   {1, "nyusyoYear", 593, 385},     {1, "taisyoYear", 593, 405},
        {1, "taisyoDay", 713, 405},        {1, "jitNissu", 734, 421},       {1, "serviceCode", 0, 466},
        {1, "lineTotal", 0, 601},          {1, "itemHokenTanisu", 414, 661}, {1, "specialHokenTotal", 414, 755},
        {1, "keikakuTensu", 327, 796},     {1, "gendoTensu", 327, 812},     {1, "gendogaiTensu", 327, 828},
        {1, "unitsTotal", 327, 844},       {1, "unitPrice", 282, 860},      {1, "hokenRitu", 0, 876},
        {1, "residentCode", 224, 947},     {1, "residentCharge", 734, 947}, {1, "residentCostTotal", 456, 1010},
        {1, "residentClaimTotal", 540, 1035},
    };
    // Each position is checked for both codes, so the care and the preventive statement have to
    // share the same geometry. A shift made for one variant only fails here.
    for (const auto& c : cases) {
        const Unit& unit = units[c.unit];
        for (const int code : {unit.careCode, unit.preventiveCode}) {
            const FormDefinition& form = unit.form(code, 200604);
            const auto& runs = form.layout.digitRuns;
            // Takes the first run with the name. Positions are compared exactly, without
            // tolerance, so the table has to carry the very numbers of the layout.
            const auto run = std::find_if(runs.begin(), runs.end(),
                                          [&](const DigitRun& r) { return r.name == QString::fromLatin1(c.field); });
            // Guards the dereferences below: a renamed or removed field stops the test with its
            // name instead of reading past the end of the runs.
            ASSERT_NE(run, runs.end()) << unit.name << " " << c.field;
            if (c.x > 0)
                EXPECT_EQ(run->x, c.x) << unit.name << " " << c.field;
            EXPECT_EQ(run->y, c.y) << unit.name << " " << c.field;
        }
    }
    // The service lines 17 apart, the specified residents 16.
    for (const Unit& unit : units) {
        const auto& runs = unit.form(unit.careCode, 200604).layout.digitRuns;
        // Both steps are written as doubles so that the two pairs have one type; the braced list
        // cannot be deduced from a mix of int and double pairs.
        for (const auto& [field, step] : {std::pair{"serviceCode", 17.0}, std::pair{"residentCode", 16.0}}) {
            const auto run = std::find_if(runs.begin(), runs.end(),
                                          [&](const DigitRun& r) { return r.name == QString::fromLatin1(field); });
            ASSERT_NE(run, runs.end());
            EXPECT_EQ(run->rowStep, step) << unit.name << " " << field;
        }
    }
}

// Names of more bytes than the form's limit print in two lines: the plan office over 60 bytes,
// a specified resident's service over 18, form 4's visit institutions over 28.
TEST(ShortStayOctober2005Test, LongNamesSplitAtTheFormsByteLimits)
{
    // Counts the drawn pieces with this name on the page. That equals the number of text lines
    // only while the page holds a single entry of the kind, which is why the statement below has
    // one resident and one remark.
    const auto lines = [](const report::Page& page, const char* name) {
        return page.itemsNamed(QString::fromLatin1(name)).size();
    };
    for (const Unit& unit : units) {
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));
        // Runs each name first exactly at its limit and then one byte over, so both sides of the
        // boundary are pinned down.
        for (const bool longer : {false, true}) {
            THknRepKyotaku statement = statementOf(unit, 1, 1, 1);
            // 60 bytes (30 full-width letters), one more: 61.
            statement.KyotakuJigyosya.Name = QString(30, QChar(0x3042)) + (longer ? QStringLiteral("A") : QString());
            THknRepKohiBetu& payer = *statement.KohiBetu.front();
            // A full-width letter counts as two bytes and an ASCII letter as one: nine letters
            // make 18 bytes and still fit, and the added B makes 19 and splits. The visit
            // institution works the same way with 14 letters, 28 bytes against 29.
            payer.TokuteiNyusyosya.Lines.front()->ServiceName = QString(9, QChar(0x3044)) + (longer ? QStringLiteral("B") : QString());
            if (!unit.hospital)
                payer.KinkyuRyoyo.front()->OusinKikan = QString(14, QChar(0x3046)) + (longer ? QStringLiteral("C") : QString());
            // The page is copied out because the document is a temporary that is gone after this
            // statement; a reference to its front page would dangle.
            const report::Page page = printer.layOut(statement, at(200604, unit.careCode)).pages.front();
            const std::size_t expected = longer ? 2 : 1;
            EXPECT_EQ(lines(page, "planJigyosyoName"), expected) << unit.name << " " << longer;
            EXPECT_EQ(lines(page, "residentName"), expected) << unit.name << " " << longer;
            if (!unit.hospital)
                EXPECT_EQ(lines(page, "ousinKikan"), expected) << unit.name << " " << longer;
        }
    }
}

TEST(ShortStayOctober2005Test, TheFormCodeAndMonthPickTheStatement)
{
    const struct {
        int unit;
        // Deliberately not always one of the unit's own codes: the last case gives form 5 the code
        // 3, which is form 4's care code, and expects the preventive statement.
        int code;
        int month;
        const char* title;
        const char* subtitle;
        const char* number;
        const char* id;
        // The caption of the specified residents' block. It loses its final 等 from April 2006, and
        // the comparison below is for the whole text, so the two wordings cannot stand in for each
        // other.
        const char* residents;
    } cases[] = {
        // Before April 2006 every code prints the care statement.
        {0, 42, 200510, "居宅サービス介護給付費明細書", "（介護老人保健施設における短期入所療養介護）", "様式第四", "7153",
         "特定入所者介護サービス費等"},
        {0, 3, 200604, "居宅サービス介護給付費明細書", "（介護老人保健施設における短期入所療養介護）", "様式第四", "7153",
         "特定入所者介護サービス費"},
        {0, 42, 200804, "介護予防サービス介護給付費明細書", "（介護老人保健施設における介護予防短期入所療養介護）",
         "様式第四（二）", "7154", "特定入所者介護予防サービス費"},
        {1, 52, 200603, "居宅サービス介護給付費明細書", "（病院・診療所における短期入所療養介護）", "様式第五", "7164",
         "特定入所者介護サービス費等"},
        {1, 4, 200904, "居宅サービス介護給付費明細書", "（病院・診療所における短期入所療養介護）", "様式第五", "7164",
         "特定入所者介護サービス費"},
        {1, 52, 200604, "介護予防サービス介護給付費明細書", "（病院・診療所における介護予防短期入所療養介護）",
         "様式第五（二）", "7165", "特定入所者介護予防サービス費"},
        // Any code but the care statement's is the preventive one.
        {1, 3, 202404, "介護予防サービス介護給付費明細書", "（病院・診療所における介護予防短期入所療養介護）",
         "様式第五（二）", "7165", "特定入所者介護予防サービス費"},
    };
    for (const auto& c : cases) {
        const Unit& unit = units[c.unit];
        // Built the same way for every case, so any difference between the printed statements
        // comes from the options.
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));
        PrintOptions options = at(c.month, c.code);
        options.prefecture = 25;  // the boxed heading with the exchange number
        const report::Document document = printer.layOut(statementOf(unit, 1, 1, 0), options);
        ASSERT_EQ(document.pageCount(), 1);
        const report::Page& page = document.pages.front();
        const QStringList texts = page.texts();
        const std::string where = std::string(unit.name) + " " + std::to_string(c.code) + " " + std::to_string(c.month);
        EXPECT_EQ(drawnText(page, QStringLiteral("title")), QString::fromUtf8(c.title)) << where;
        // The list lookup matches whole text items, not parts of them, so subtitle, form number
        // and exchange number each have to be drawn as a piece of their own.
        for (const char* text : {c.subtitle, c.number, c.id})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << where << " " << text;
        // The residents' caption is looked for in the form definition of this code and month, not
        // among the texts of the printed page.
        const auto& captions = unit.form(c.code, c.month).layout.captions;
        EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                                [&](const Caption& caption) { return caption.text == QString::fromUtf8(c.residents); }))
            << where;
        // The other variant's form number does not print.
        const QString other = QString::fromUtf8(c.number).endsWith(QStringLiteral("（二）"))
                                  ? QString::fromUtf8(c.number).chopped(3)
                                  : QString::fromUtf8(c.number) + QStringLiteral("（二）");
        // Whole-item matching matters here. 様式第四 is the start of 様式第四（二）, so a substring search
        // would find the care number on every preventive statement. The other number is made by
        // cutting or adding the three characters （二）.
        EXPECT_FALSE(texts.contains(other)) << where;
    }
}

// The boxed heading of prefecture 15 prints the exchange number in brackets until March 2006
// and bare from April 2006, on forms 3, 4 and 5 alike, as the PDF reads it.
TEST(ShortStayOctober2005Test, TheBoxedExchangeNumberPrintsBareFromApril2006)
{
    const struct {
        // The function is held in the case itself because form 3 has no entry in `units`.
        const FormDefinition& (*form)(int yosikiCD, int serviceYM);
        int code;
        int month;
        const char* printed;
    } cases[] = {
        {formRKR00611, 2, 200510, "(7143)"}, {formRKR00611, 2, 200603, "(7143)"}, {formRKR00611, 2, 200604, "7143"},
        {formRKR00611, 32, 200604, "7144"},  {formRKR00611, 2, 202404, "7143"},   {formRKR00612, 3, 200603, "(7153)"},
        {formRKR00612, 3, 200604, "7153"},   {formRKR00612, 42, 200904, "7154"},  {formRKR00613, 4, 200510, "(7164)"},
        {formRKR00613, 4, 200604, "7164"},   {formRKR00613, 52, 201905, "7165"},
    };
    // Holds the PDFs for the length of the test and removes them when it goes out of scope. Unit,
    // code and month in the file name keep the cases apart.
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const FormDefinition& form = c.form(c.code, c.month);
        StatementFormPrinter printer(form);
        PrintOptions options = at(c.month, c.code);
        options.prefecture = 15;
        // All three forms print the same form 4 sample, without residents or remarks, since only
        // the heading is examined.
        const report::Document document = printer.layOut(statementOf(units[0], 1, 0, 0), options);
        const QString pdf = folder.filePath(QStringLiteral("%1-%2-%3.pdf").arg(form.unit).arg(c.code).arg(c.month));
        ASSERT_TRUE(report::writePdf(document, pdf));
        // Stripping the brackets gives a search key that finds the number in either style. The
        // words are collected as they stand in the PDF and compared as a whole list, so wrong
        // brackets, a missing number and a second copy all fail: for 7153, a word (7153) is found
        // but does not equal the expected 7153.
        const QString digits = QString::fromLatin1(c.printed).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        QStringList numbers;
        for (const PdfWord& word : pdfWords(pdf, 1))
            if (word.text.contains(digits))
                numbers << word.text;
        EXPECT_EQ(numbers, QStringList{QString::fromLatin1(c.printed)}) << form.unit.toStdString() << " " << c.code << " " << c.month;
    }
}

TEST(ShortStayOctober2005Test, CareLevelsByStatementAndMonth)
{
    const struct {
        int unit;
        int code;
        int month;
        // Compared as a whole text item, so 要支援 in the first case is not satisfied by 要支援１ or
        // 要支援２.
        const char* shown;
        const char* absent;
    } cases[] = {{0, 3, 200510, "要支援", "経過的要介護"},   {0, 3, 200604, "経過的要介護", "要支援１"},
                 {0, 42, 200604, "要支援１", "経過的要介護"}, {1, 4, 200904, "要介護１", "経過的要介護"},
                 {1, 52, 200904, "要支援２", "経過的要介護"}};
    // Every case checks one level that must be offered and one that must not, since a list that
    // merely gained entries would pass the first check alone.
    for (const auto& c : cases) {
        const Unit& unit = units[c.unit];
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));
        const QStringList texts = printer.layOut(statementOf(unit, 1, 0, 0), at(c.month, c.code)).pages[0].texts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.shown))) << unit.name << " " << c.code << " " << c.month;
        EXPECT_FALSE(texts.contains(QString::fromUtf8(c.absent))) << unit.name << " " << c.code << " " << c.month;
    }
}

TEST(ShortStayOctober2005Test, Form5CirclesTheErasFromMay2019)
{
    const struct {
        int month;
        int code;
        const char* certStart;
        const char* admission;
        // In the order the marks come back from the page, certification before admission, because
        // the lists are compared in sequence. In these cases Era1 goes with a 平成 date and Era2
        // with a 令和 date.
        std::vector<const char*> circled;
        const char* admissionEraText;  // the printed era before the admission date
    } cases[] = {
        {201904, 4, "平成31年04月01日", "平成31年04月02日", {}, "平成"},
        {201905, 4, "令和01年05月01日", "平成31年04月02日", {"certEra2", "nyusyoEra1"}, ""},
        {202404, 52, "平成30年10月01日", "令和01年05月03日", {"certEra1", "nyusyoEra2"}, ""},
        {202404, 4, "令和02年10月01日", "令和01年05月03日", {"certEra2", "nyusyoEra2"}, ""},
    };
    const Unit& unit = units[1];
    StatementFormPrinter printer(unit.form(unit.careCode, 200510));
    for (const auto& c : cases) {
        THknRepKyotaku statement = statementOf(unit, 1, 0, 0);
        statement.Riyosya.NinteiStartText = QString::fromUtf8(c.certStart);
        // Only the admission changes; the discharge keeps its date in 平成18 from statementOf, which
        // the last check of the loop relies on.
        statement.NyusyoDate = QString::fromUtf8(c.admission);
        const report::Document document = printer.layOut(statement, at(c.month, c.code));
        const report::Page& page = document.pages.front();
        // Pictures are kept for the two 2024 cases only. Their codes differ, so the file names do
        // too.
        if (c.month == 202404) {
            EXPECT_TRUE(report::renderImage(document, 1, 150).save(shotPath(QStringLiteral("RKR00613-2024-") + QString::number(c.code), QStringLiteral("forms54f"))));
        }
        // Other marks may be circled on the page as well, so only those with Era in their name are
        // compared. For April 2019 the list has to be empty and the era is printed as text
        // instead.
        QStringList eras;
        for (const QString& mark : marksOn(page))
            if (mark.contains(QStringLiteral("Era")))
                eras << mark;
        QStringList expected;
        for (const char* mark : c.circled)
            expected << QString::fromLatin1(mark);
        EXPECT_EQ(eras, expected) << c.month << " " << c.certStart;
        EXPECT_EQ(drawnText(page, QStringLiteral("nyusyoEra")), QString::fromUtf8(c.admissionEraText)) << c.month;
        // Characters 8 and 9 of a date such as 平成31年04月02日 are the day, here 02. This depends on a
        // two-character era and zero-padded numbers.
        EXPECT_EQ(drawnDigits(page, QStringLiteral("nyusyoDay")), QString::fromUtf8(c.admission).mid(8, 2)) << c.month;
        // The discharge era is still printed as text in every month tested, unlike the admission
        // era, which goes blank once it is circled.
        EXPECT_EQ(drawnText(page, QStringLiteral("taisyoEra")), QStringLiteral("平成")) << c.month;
    }
}

// Form 4 holds seven service lines and five emergency remarks a page, form 5 eight lines and
// six special medical items; both four specified residents.
TEST(ShortStayOctober2005Test, PagesByLinesResidentsAndDetails)
{
    const struct {
        int unit;
        int lines;
        int residents;
        int details;
        // The lines, residents and details run side by side over the same pages, so the largest
        // need decides and the needs are not added up. Form 4 with 8 lines, 4 residents and 6
        // remarks needs 2, 1 and 2 pages, hence 2; with 15 lines and 9 residents it needs 3 and 3,
        // hence 3. An empty statement still prints one page.
        int pages;
    } cases[] = {{0, 3, 2, 2, 1}, {0, 7, 4, 5, 1}, {0, 8, 0, 0, 2},  {0, 1, 0, 6, 2},  {0, 8, 4, 6, 2},
                 {0, 1, 5, 0, 2}, {0, 0, 0, 0, 1}, {0, 15, 9, 1, 3}, {0, 1, 0, 11, 3}, {1, 3, 2, 2, 1},
                 {1, 8, 4, 6, 1}, {1, 9, 0, 0, 2}, {1, 1, 5, 0, 2},  {1, 1, 0, 7, 2},  {1, 0, 0, 0, 1},
                 {1, 17, 9, 1, 3}};
    for (const auto& c : cases) {
        const Unit& unit = units[c.unit];
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));
        EXPECT_EQ(printer.layOut(statementOf(unit, c.lines, c.residents, c.details), at(200604, unit.careCode)).pageCount(),
                  c.pages)
            << unit.name << " " << c.lines << " lines, " << c.residents << " residents, " << c.details << " details";
    }
    // The counts alone would not show what lands on which page, so this part reads the contents on
    // either side of each break.
    for (const Unit& unit : units) {
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));

        // Five residents: four, then the fifth with the totals; the second page shows no lines.
        const report::Document residents = printer.layOut(statementOf(unit, 2, 5, 0), at(200604, unit.careCode));
        ASSERT_EQ(residents.pageCount(), 2);
        // drawnText puts a bar between entries, while drawnDigits runs them together.
        EXPECT_EQ(drawnText(residents.pages[0], QStringLiteral("residentName")), QStringLiteral("食費1|食費2|食費3|食費4"));
        EXPECT_EQ(drawnText(residents.pages[1], QStringLiteral("residentName")), QStringLiteral("食費5"));
        // The total on the last page covers all five residents, not just the one shown there: 5 ×
        // 42780 = 213900.
        EXPECT_EQ(drawnDigits(residents.pages[1], QStringLiteral("residentCostTotal")), QStringLiteral("213900"));
        EXPECT_TRUE(residents.pages[1].itemsNamed(QStringLiteral("serviceName")).empty());
        // Both service lines fit on the first page, so their sum belongs there and must not be
        // repeated on the second, whereas the claim totals checked next do appear on it.
        EXPECT_TRUE(residents.pages[1].itemsNamed(QStringLiteral("lineTotal")).empty());
        EXPECT_EQ(drawnDigits(residents.pages[1], QStringLiteral("unitsTotal")), QStringLiteral("12345"));

        // One remark or item more than a page holds: a page full, then the last.
        const int perPage = unit.hospital ? 6 : 5;
        // Six remarks on form 4 or seven items on form 5, one beyond the page in each case.
        const report::Document details = printer.layOut(statementOf(unit, 1, 0, perPage + 1), at(200604, unit.careCode));
        ASSERT_EQ(details.pageCount(), 2);
        const QString detail = unit.hospital ? QStringLiteral("itemName") : QStringLiteral("kinkyuTekiyo");
        EXPECT_EQ(details.pages[0].itemsNamed(detail).size(), static_cast<std::size_t>(perPage)) << unit.name;
        // The entries are numbered, so the text shows that the very last one moved over: 摘要6 on
        // form 4, 特定7 on form 5.
        EXPECT_EQ(drawnText(details.pages[1], detail),
                  (unit.hospital ? QStringLiteral("特定") : QStringLiteral("摘要")) + QString::number(perPage + 1))
            << unit.name;

        // Eight service lines on form 4: seven, then the eighth.
        if (!unit.hospital) {
            const report::Document lines = printer.layOut(statementOf(unit, 8, 0, 0), at(200604, unit.careCode));
            ASSERT_EQ(lines.pageCount(), 2);
            EXPECT_EQ(lines.pages[0].itemsNamed(QStringLiteral("serviceName")).size(), 7u);
            EXPECT_EQ(drawnText(lines.pages[1], QStringLiteral("serviceName")), QStringLiteral("短期療養8"));
        }
    }
}

// Form 5's pages hold the special medical items of one disease each, the disease heading the
// page with its half-width commas made full-width.
TEST(ShortStayOctober2005Test, Form5PagesItsItemsByDisease)
{
    const Unit& unit = units[1];
    StatementFormPrinter printer(unit.form(unit.careCode, 200510));
    THknRepKyotaku statement = statementOf(unit, 1, 0, 0);
    // Empties the special treatment that statementOf set up, so that the pages come from the three
    // items added next and nothing else.
    statement.KohiBetu.front()->TokuteiSinryo.clear();
    // Three items would fit on one page of six, so the second page can only come from the change
    // of disease. The first two share a disease and stay together.
    addItems(*statement.KohiBetu.front(), {QStringLiteral("肺炎,心不全"), QStringLiteral("肺炎,心不全"), QStringLiteral("骨折")});
    const report::Document document = printer.layOut(statement, at(200604, unit.careCode));
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pages[0].itemsNamed(QStringLiteral("itemName")).size(), 2u);
    EXPECT_EQ(drawnText(document.pages[0], QStringLiteral("specialSyobyo")), QStringLiteral("肺炎，心不全"));
    EXPECT_EQ(document.pages[1].itemsNamed(QStringLiteral("itemName")).size(), 1u);
    EXPECT_EQ(drawnText(document.pages[1], QStringLiteral("specialSyobyo")), QStringLiteral("骨折"));
}

TEST(ShortStayOctober2005Test, CertificateShowsCostsAndBlanksTheClaims)
{
    for (const Unit& unit : units) {
        StatementFormPrinter printer(unit.form(unit.careCode, 200510));
        // The certificate is asked for with the preventive code, so it too is printed from a
        // printer built with the care definition.
        PrintOptions options = at(200604, unit.preventiveCode);
        options.certificate = true;
        const report::Document document = printer.layOut(statementOf(unit, 3, 2, 1), options);
        const report::Page& page = document.pages.front();
        EXPECT_EQ(drawnText(page, QStringLiteral("title")),
                  unit.hospital ? QStringLiteral("　　　　サービス提供証明書") : QStringLiteral("　　　　　サービス提供証明書"));
        // The cost in place of each user charge.
        EXPECT_EQ(drawnDigits(page, QStringLiteral("residentCharge")), QStringLiteral("4278042780"));
        // These fields are filled or laid out on an ordinary statement, and the certificate must
        // draw nothing at all for them, not even a zero.
        for (const char* blank : {"residentClaim", "residentClaimTotal", "residentLimit", "keikakuTensu", "kohiFutansyaNo",
                                  "hokenSeikyu", "lineKohiTotal"})
            EXPECT_TRUE(page.itemsNamed(QString::fromLatin1(blank)).empty()) << unit.name << " " << blank;
        EXPECT_TRUE(report::renderImage(document, 1, 100)
                        .save(shotPath(QString::fromLatin1(unit.name) + QStringLiteral("-certificate"), QStringLiteral("forms54f"))));
    }
}

} // namespace
} // namespace statementforms
