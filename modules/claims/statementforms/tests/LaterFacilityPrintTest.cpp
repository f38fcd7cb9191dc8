// The print entry of the later facility units (and of the short-stay medical units of October
// 2005) on both engines, with their own loaders on
// the claim tables: the request's form code picks the form, a statement that is not stored
// prints the bare form of that code, and nothing is reported.

#include "FormTestSupport.h"

#include "ClaimSchema.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using namespace statementforms::testing;

class Recording : public StatementOutput {
public:
    void preview(report::Document document, int) override { previewed.push_back(std::move(document)); }
    bool print(report::Document document, int) override
    {
        printed.push_back(std::move(document));
        return true;
    }
    std::vector<report::Document> previewed;
    std::vector<report::Document> printed;
};

class LaterFacilityPrintTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        db::Query query(database());
        query.setSql(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '1312345678')"));
        query.execute();
    }

    THokenInfo hoken;
    TMasterInfo master;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

TEST_P(LaterFacilityPrintTest, TheUnitsLoaderRunsAndTheFormCodePicksTheForm)
{
    const struct {
        const FormDefinition* form;
        int yosikiCD;
        int serviceYM;
        const char* text;
    } cases[] = {{&formRKR00363(63), 64, 200804, "様式第六（四）"},
                 {&formRKR00463(64), 63, 201004, "様式第六（三）"},
                 {&formRKR00563(63), 63, 201904, "⑧利用者負担額（円）"},
                 {&formRKR00630(), 7, 200804, "（介護福祉施設サービス・地域密着型介護老人福祉施設入所者生活介護）"},
                 {&formRKR00730(), 7, 201804, "入所前の状況"},
                 {&formRKR00631(), 8, 200805, "（介護保健施設サービス）"},
                 {&formRKR00731(), 8, 201004, "入所前の状況"},
                 {&formRKR00831(), 8, 201204, "所定疾患施設療養開始年月日"},
                 {&formRKR00931(), 8, 201905, "１０円／点・単位"},
                 {&formRKR00632(), 9, 201004, "（介護療養施設サービス）"},
                 {&formRKR00732(), 9, 201905, "入院前の状況"},
                 {&formRKR00712(3, 200805), 42, 200805, "様式第四（二）"},
                 {&formRKR00712(42, 201905), 3, 201905, "（介護老人保健施設における短期入所療養介護）"},
                 {&formRKR00722(43, 201904), 44, 201904, "様式第四（四）"},
                 {&formRKR00722(44, 201904), 43, 201904, "（介護医療院における短期入所療養介護）"},
                 {&formRKR00741(), 92, 201905, "（介護医療院サービス）"},
                 {&formRKR00612(), 42, 200604, "様式第四（二）"},
                 {&formRKR00612(), 42, 200510, "（介護老人保健施設における短期入所療養介護）"},
                 {&formRKR00613(), 52, 200904, "（病院・診療所における介護予防短期入所療養介護）"},
                 {&formRKR00613(), 4, 200510, "（病院・診療所における短期入所療養介護）"}};
    for (const auto& c : cases) {
        StatementRequest request;
        request.riyosyaID = QStringLiteral("123");
        request.jigyosyoCD = 7;
        request.seikyuYM = c.serviceYM + 1;
        request.serviceYM = c.serviceYM;
        request.yosikiCD = c.yosikiCD;
        Recording output;
        ASSERT_TRUE(printStatement(*c.form, database(), {hoken, master}, request, output)) << c.form->unit.toStdString();
        ASSERT_EQ(output.previewed.size(), 1u);
        ASSERT_EQ(output.previewed.front().pageCount(), 1);
        EXPECT_TRUE(output.previewed.front().pages.front().texts().contains(QString::fromUtf8(c.text)))
            << c.form->unit.toStdString() << " " << c.yosikiCD;
    }
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, LaterFacilityPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
