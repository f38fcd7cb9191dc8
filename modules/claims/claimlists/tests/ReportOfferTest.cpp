// The lists the print menu offers by form and claim month, the checks of a print request in
// their order, and the unit that prints each ticked list.

#include "modules/claims/claimlists/ReportOffer.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace claimlists {
namespace {

// Decodes the literals as UTF-8, since the list names hold Japanese text, and keeps their order,
// which the menu test compares.
QStringList texts(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromUtf8(name);
    return list;
}

// Months are integers of the form yyyymm. Several cases stand in pairs on both sides of a change:
// form 8 offers 緊急時施設療養費情報一覧 at 201204 and the 所定疾患 list in the same place at 201205. The name of
// the new list says 平24.4.1, April 2012, so the claim month that brings it is one month later than
// the date in the name.
TEST(ReportOffer, EachFormAndMonthOffersItsListsInMenuOrder)
{
    struct Case {
        int form;
        int month;
        QStringList names;
    };
    // The names must match to the character. Form 12 uses half-width brackets in 担当者別 but
    // full-width ones in its other variant, and form 8 drops the period suffix of the meal list at
    // 200510. Form 13 expects an empty list, not an error.
    const Case cases[] = {
        {8, 201204,
         texts({"被保険者情報等一覧", "明細情報一覧", "集計情報一覧", "緊急時施設療養費情報一覧", "特別療養費情報一覧（平20.5.1～）",
                "特定入所者介護サービス費等一覧（平17.10.1～）", "食事費用情報一覧（～平17.9.30）"})},
        {8, 201205,
         texts({"被保険者情報等一覧", "明細情報一覧", "集計情報一覧", "所定疾患・緊急時施設療養費情報一覧（平24.4.1～）",
                "特別療養費情報一覧（平20.5.1～）", "特定入所者介護サービス費等一覧（平17.10.1～）",
                "食事費用情報一覧（～平17.9.30）"})},
        {8, 200510,
         texts({"被保険者情報等一覧", "明細情報一覧", "集計情報一覧", "緊急時施設療養費情報一覧", "食事費用情報一覧"})},
        {23, 201804, texts({"被保険者情報等一覧", "被保険者情報等一覧（サービス種類別）", "明細情報一覧", "集計情報一覧"})},
        {23, 201805,
         texts({"被保険者情報等一覧", "被保険者情報等一覧（サービス種類別）", "明細情報一覧", "集計情報一覧",
                "社会福祉法人軽減額情報一覧（サービス種類別）（平17.10.1～）"})},
        {12, 200604, texts({"給付管理票一覧", "給付管理票一覧(担当者別)"})},
        {12, 200605, texts({"給付管理票一覧", "給付管理票一覧（支援事業所情報）（平18.4.1～）", "給付管理票一覧(担当者別)"})},
        {5, 200604, texts({"被保険者情報等一覧", "被保険者情報等一覧（サービス種類別）", "明細情報一覧", "集計情報一覧"})},
        {5, 200605, texts({"被保険者情報等一覧", "明細情報一覧", "集計情報一覧"})},
        {6, 200904, texts({"居宅サービス計画費情報一覧"})},
        {72, 200905, texts({"居宅サービス計画費情報一覧（平21.4.1～）", "居宅サービス計画費明細情報一覧（平21.4.1～）"})},
        {10, 202405, texts({"訪問通所サービス給付管理票一覧"})},
        {11, 202405, texts({"短期入所サービス給付管理票一覧"})},
        {92, 202405,
         texts({"被保険者情報等一覧", "明細情報一覧", "集計情報一覧", "緊急時施設診療費情報一覧", "特別診療費情報一覧",
                "特定入所者介護サービス費等一覧（平17.10.1～）", "基本摘要情報一覧"})},
        {2, 202405,
         texts({"被保険者情報等一覧", "明細情報一覧", "集計情報一覧", "特定入所者介護サービス費等一覧（平17.10.1～）",
                "社会福祉法人軽減額情報一覧（サービス種類別）（平17.10.1～）"})},
        {13, 202405, {}},
    };
    // List equality covers length and order, so a missing, extra or swapped entry fails. The loop
    // goes on after a mismatch, and the form and month in the message tell which case it was.
    for (const Case& c : cases)
        EXPECT_EQ(offeredReports(c.form, c.month), c.names) << c.form << " " << c.month;
}

TEST(ReportOffer, ARequestIsRefusedAtItsFirstFailingCheck)
{
    // A state that passes all checks. The cases below each spoil a copy of it, so the assertion
    // that it is accepted has to hold first; otherwise a refusal could come from the base state
    // and not from the spoiled field.
    PrintRequestState good;
    good.officeSelected = good.formSelected = true;
    good.syuruiTabShown = good.syuruiSelected = true;
    good.reportsTicked = 1;
    good.preview = true;
    good.anyCategory = good.anyStatus = true;
    ASSERT_FALSE(checkPrintRequest(good).has_value());

    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captures would not convert.
        void (*spoil)(PrintRequestState&);
        const char* text;
        const char* focus;
    };
    // Cases that spoil two fields pin the order of the checks. With office and form both missing
    // the office is named; with no list ticked and no category the list is named; with neither
    // category nor status the category is named. Swapping two such checks changes the text and the
    // control that gets the focus.
    const Case cases[] = {
        {[](PrintRequestState& s) { s.officeSelected = false; s.formSelected = false; }, "事業所が選択されていません。",
         "cboJigyosyo"},
        {[](PrintRequestState& s) { s.formSelected = false; }, "様式番号が選択されていません。", "cboYosiki"},
        {[](PrintRequestState& s) { s.syuruiSelected = false; }, "サービス種類が選択されていません。", "cboSyurui"},
        {[](PrintRequestState& s) { s.kyufukanriTabShown = true; }, "サービス事業所及びサービス種類が\r\n選択されていません。",
         "cboKyufukanri"},
        {[](PrintRequestState& s) { s.sienTabShown = true; }, "居宅介護支援事業所が\r\n選択されていません。", "cboSien"},
        {[](PrintRequestState& s) { s.serviceCodeTabShown = s.codeEntryChosen = true; }, "サービスコードが\r\n選択されていません。",
         "cboServiceCode"},
        {[](PrintRequestState& s) { s.reportsTicked = 0; s.anyCategory = false; }, "帳票が選択されていません。", "clbReport"},
        {[](PrintRequestState& s) { s.reportsTicked = 2; }, "帳票が複数選択されている場合はプレビューできません。", "clbReport"},
        {[](PrintRequestState& s) { s.anyCategory = false; s.anyStatus = false; }, "請求区分が選択されていません。",
         "clbSeikyuKbn"},
        {[](PrintRequestState& s) { s.anyStatus = false; }, "請求状況が選択されていません。", "clbSeikyuJokyo"},
    };
    for (const Case& c : cases) {
        PrintRequestState state = good;
        c.spoil(state);
        const auto refusal = checkPrintRequest(state);
        // The assertion stops the test before an empty optional would be dereferenced in the two
        // comparisons that follow.
        ASSERT_TRUE(refusal.has_value()) << c.text;
        EXPECT_EQ(refusal->text, QString::fromUtf8(c.text));
        EXPECT_EQ(refusal->focus, QString::fromLatin1(c.focus));
    }
    // Printing takes several lists; a hidden tab asks for nothing.
    PrintRequestState printing = good;
    // Three ticked lists pass only because preview is off; the case above with two ticks and
    // preview on is refused.
    printing.preview = false;
    printing.reportsTicked = 3;
    printing.syuruiTabShown = false;
    printing.syuruiSelected = false;
    printing.serviceCodeTabShown = true;  // list choice: no code needed
    EXPECT_FALSE(checkPrintRequest(printing).has_value());
}

// The unit depends on name, form and month together. 被保険者情報等一覧 goes to RKR00940 for form 1 but
// RKR01000 for form 44, and 特定診療費情報一覧 moves from RKR00980 to RKR00981 between 200304 and 200305.
// An empty string means there is no unit for the combination.
TEST(ReportOffer, EachListGoesToTheUnitOfItsFormAndMonth)
{
    struct Case {
        const char* name;
        int form;
        int month;
        const char* unit;
    };
    const Case cases[] = {
        {"集計情報一覧", 2, 202405, "RKR01030"},
        {"明細情報一覧", 1, 202405, "RKR01020"},
        {"居宅サービス計画費明細情報一覧（平21.4.1～）", 6, 202405, "RKR01021"},
        {"被保険者情報等一覧", 1, 202405, "RKR00940"},
        {"被保険者情報等一覧", 44, 202405, "RKR01000"},
        {"被保険者情報等一覧", 63, 202405, "RKR01010"},
        {"被保険者情報等一覧", 7, 202405, "RKR00990"},
        {"被保険者情報等一覧", 92, 202405, "RKR00930"},
        {"被保険者情報等一覧", 6, 202405, ""},
        {"被保険者情報等一覧（サービス種類別）", 5, 200604, "RKR01010"},
        {"特定診療費情報一覧", 4, 200304, "RKR00980"},
        {"特定診療費情報一覧", 4, 200305, "RKR00981"},
        {"食事費用情報一覧（～平17.9.30）", 8, 200511, "RKR00911"},
        {"食事費用情報一覧", 8, 200304, "RKR00910"},
        {"居宅サービス計画費情報一覧", 6, 200604, "RKR00920"},
        {"居宅サービス計画費情報一覧", 6, 200605, "RKR00921"},
        {"給付管理票一覧", 12, 200604, "RKR00950"},
        {"訪問通所サービス給付管理票一覧", 10, 200605, "RKR00953"},
        {"給付管理票一覧(担当者別)", 12, 202405, "RKR00951"},
        {"基本摘要情報一覧", 92, 202405, "RKR01060"},
        {"ない帳票", 2, 202405, ""},
    };
    // The table checks chosen combinations by value. The sweep after it takes its names from
    // offeredReports itself, over 16 forms and 5 months, so a list added to the menu without a
    // unit fails there even if no case names it.
    for (const Case& c : cases)
        EXPECT_EQ(reportUnit(QString::fromUtf8(c.name), c.form, c.month), QString::fromLatin1(c.unit))
            << c.name << " " << c.form << " " << c.month;
    // Every offered list has a unit.
    for (int form : {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 22, 23, 43, 63, 72, 92})
        for (int month : {200304, 200511, 200605, 201205, 202405})
            for (const QString& name : offeredReports(form, month))
                EXPECT_FALSE(reportUnit(name, form, month).isEmpty()) << name.toStdString() << " " << form << " " << month;
    // Only the presence of an entry is checked here; no entry is run. An unknown unit gives a null
    // pointer, so callers have to test the result before using it.
    EXPECT_NE(printEntryOf(QStringLiteral("RKR01030")), nullptr);
    for (const char* unit : {"RKR00930", "RKR00940", "RKR00990", "RKR01000", "RKR01010", "RKR01050", "RKR01060"})
        EXPECT_NE(printEntryOf(QString::fromLatin1(unit)), nullptr) << unit;
    EXPECT_EQ(printEntryOf(QStringLiteral("RKR00000")), nullptr);
}

// Both name and form decide. With type 11 gathered, the plain list loses it for forms 1 and 63 and
// keeps it for form 7, while the variant by service type keeps it for form 1.
TEST(ReportOffer, ThePlainInsuredPersonListOfFormsWithATypeVariantTakesNoServiceType)
{
    claimdocuments::StatementListRequest gathered;
    gathered.syuruiCD = QStringLiteral("11");
    EXPECT_TRUE(unitRequest(QStringLiteral("被保険者情報等一覧"), 1, gathered).syuruiCD.isEmpty());
    EXPECT_TRUE(unitRequest(QStringLiteral("被保険者情報等一覧"), 63, gathered).syuruiCD.isEmpty());
    EXPECT_EQ(unitRequest(QStringLiteral("被保険者情報等一覧"), 7, gathered).syuruiCD, QStringLiteral("11"));
    EXPECT_EQ(unitRequest(QStringLiteral("被保険者情報等一覧（サービス種類別）"), 1, gathered).syuruiCD, QStringLiteral("11"));
    // The gathered request never had its form set, so the 2 found here was written by unitRequest
    // from its form argument.
    EXPECT_EQ(unitRequest(QStringLiteral("集計情報一覧"), 2, gathered).yosikiCD, 2);
}

} // namespace
} // namespace claimlists
