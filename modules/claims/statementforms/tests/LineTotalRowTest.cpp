// The "合計" row of the service lines belongs to the lines' block: it prints on the pages that
// show service lines and on a payer group's first page, not on the pages that only continue
// the emergency care, the special treatment, the meals or the specified residents.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

enum class Extra { Emergency, Special, Meals, Residents };

// Three service lines of 100 units and, by the form, what takes a second page: an emergency
// record with nine remarks (seven or six a page), two special records (one a page, or nine
// items), six meal lines (four a page) or six specified residents (four a page).
THknRepKyotaku statementWithSecondPage(Extra extra)
{
    THknRepKyotaku statement = sampleStatement();
    THknRepKohiBetu& payer = addPayer(statement, {}, {});
    for (int i = 0; i < 3; ++i)
        addLine(payer, QStringLiteral("施設%1").arg(i + 1), QStringLiteral("531111"), QStringLiteral("800"),
                QStringLiteral("1"), QStringLiteral("100"));
    switch (extra) {
    case Extra::Emergency: addEmergency(payer, 9); break;
    case Extra::Special:
        addSpecial(payer, QStringLiteral("褥瘡"), 11, 9);
        addSpecial(payer, QStringLiteral("肺炎"), 0, 0);
        break;
    case Extra::Meals:
        for (int i = 0; i < 6; ++i)
            addLine(payer, QStringLiteral("食事%1").arg(i + 1), QStringLiteral("50111%1").arg(i), QStringLiteral("2120"),
                    QStringLiteral("31"), QStringLiteral("65720"));
        break;
    case Extra::Residents: addResidents(payer, 6); break;
    }
    payer.Syukei.TensuGokei = QStringLiteral("300");
    payer.Syukei.KohiTensuGokei = QStringLiteral("30");
    return statement;
}

TEST(LineTotalRowTest, PrintsOnlyOnThePagesOfTheLines)
{
    const struct {
        const char* unit;
        const FormDefinition& (*form)();
        int serviceYM;
        Extra extra;
    } cases[] = {{"RKR00430", formRKR00430, 200401, Extra::Meals},     {"RKR00530", formRKR00530, 200510, Extra::Residents},
                 {"RKR00312", formRKR00312, 200101, Extra::Emergency}, {"RKR00412", formRKR00412, 200201, Extra::Emergency},
                 {"RKR00512", formRKR00512, 200401, Extra::Emergency}, {"RKR00331", formRKR00331, 200301, Extra::Emergency},
                 {"RKR00332", formRKR00332, 200301, Extra::Special},   {"RKR00431", formRKR00431, 200401, Extra::Meals},
                 {"RKR00532", formRKR00532, 200510, Extra::Special}};
    for (const auto& c : cases) {
        const report::Document document = layOut(c.form(), statementWithSecondPage(c.extra), c.serviceYM);
        ASSERT_EQ(document.pageCount(), 2) << c.unit;
        // 100 + 100 + 100 on the page of the lines (the first revisions: the totals part's 300).
        EXPECT_EQ(drawnDigits(document.pages[0], QStringLiteral("lineTotal")), QStringLiteral("300")) << c.unit;
        EXPECT_TRUE(document.pages[1].itemsNamed(QStringLiteral("lineTotal")).empty()) << c.unit;
        EXPECT_TRUE(document.pages[1].itemsNamed(QStringLiteral("lineKohiTotal")).empty()) << c.unit;
        EXPECT_TRUE(document.pages[1].itemsNamed(QStringLiteral("serviceName")).empty()) << c.unit;
    }
}

TEST(LineTotalRowTest, AGroupWithoutLinesStillPrintsItsRowOnce)
{
    // A group of meal lines only: no service line to show, its one page still prints the sums
    // of its (no) service lines, 0, as the forms that print their sums also when 0 do.
    for (const FormDefinition* form : {&formRKR00430(), &formRKR00431(), &formRKR00432()}) {
        THknRepKyotaku statement = sampleStatement();
        THknRepKohiBetu& payer = addPayer(statement, {}, {});
        addLine(payer, QStringLiteral("食事"), QStringLiteral("501111"), QStringLiteral("2120"), QStringLiteral("31"),
                QStringLiteral("65720"));
        const report::Document document = layOut(*form, statement, 200401);
        ASSERT_EQ(document.pageCount(), 1) << form->unit.toStdString();
        EXPECT_EQ(drawnDigits(document.pages[0], QStringLiteral("lineTotal")), QStringLiteral("0"))
            << form->unit.toStdString();
    }
}

} // namespace
} // namespace statementforms
