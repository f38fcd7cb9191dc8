// The residents' standard values of the day: the period on the reference date, the
// resident narrowing, the typed value and the first value of a resident and item.

#include "modules/care/common/CareKirokuDefult.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace {

// The fixture fills the general items, the events with their history rows and six standard values,
// whose periods are closed, open at the start or open at the end. The tests set a key and an
// optional date and resident on the view, load it, and then count the list or look a value up by
// resident and item. Conditions have to be set before LoadFromDB, since they decide what is read.
// Pointers found in a view are used while that view is still in scope.
class CareKirokuDefultTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // The return in the base class does not end this function, so a skipped engine has to be
        // caught here before the schema is loaded.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (100, 4, 1, 1)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (200, 1, 1)");
        // Events 1 to 3 of resident A in project 10, event 4 of B, event 5 of A in project 11.
        const char* events[] = {"(1, 'A**************', 10)", "(2, 'A**************', 10)", "(3, 'A**************', 10)",
                                "(4, 'B**************', 10)", "(5, 'A**************', 11)"};
        for (const char* event : events) {
            const QString values = QString::fromUtf8(event);
            // The event text is itself the tail of a values list. Dropping its first character
            // turns "(1, 'A…', 10)" into "1, 'A…', 10)", whose closing bracket also closes this
            // statement.
            run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID) "
                               "values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), %1")
                    .arg(values.mid(1)));
            // This takes just the event number: in "(1, 'A…" the first comma is at index 2, so one
            // character is taken from index 1.
            run(QStringLiteral("insert into BASIC.RK介護基本履歴 values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), %1)")
                    .arg(values.mid(1, values.indexOf(QLatin1Char(',')) - 1)));
        }
        // Event, item, general item, from, to, number, text.
        const char* values[] = {
            "1, 1, 100, '2024/01/01', '2024/03/31', 36.5, null", // ended before the day
            "2, 1, 100, '2024/04/01', null, 36.8, null",         // open end
            "3, 2, 200, null, '2024/12/31', null, '普通食'",
            "3, 1, 100, '2024/04/01', '2024/04/30', 37.1, null", // a second value of item 1
            "4, 1, 100, '2024/01/01', null, 35.9, null",
            "5, 1, 100, '2024/01/01', null, 36.0, null",
        };
        for (const char* value : values) {
            // Splitting at comma and space gives seven parts, so a value in the table above must
            // not contain that pair itself.
            QStringList parts = QString::fromUtf8(value).split(QStringLiteral(", "));
            // Parts 3 and 4 are the start and end of the period. A null stays a bare SQL null,
            // which leaves that side open, and a quoted date is wrapped for the database.
            for (int index : {3, 4})
                if (parts[index] != QLatin1String("null"))
                    parts[index] = QStringLiteral("TO_DATE(%1, 'YYYY/MM/DD')").arg(parts[index]);
            run(QStringLiteral("insert into BASIC.RK介護基本 (運用ID, イベント日, イベントID, ケア記録項目ID, 汎用項目ID, "
                               "適用開始日, 適用終了日, 記録数区分, 記録値NUM, 記録値TEXT) values (1, "
                               "TO_DATE('2024/01/01', 'YYYY/MM/DD'), %1, %2, %3, %4, %5, 1, %6, %7)")
                    .arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]));
        }
    }

    void run(const QString& sql) { host.run(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    static void setKey(TZXBasic& object)
    {
        // Project 10 is what keeps event 5, the value of resident A in project 11, out of the
        // expected results.
        object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    }
};

TEST_P(CareKirokuDefultTest, LoadsTheValuesValidOnTheDayOfTheProject)
{
    // On 15 April the valid rows are 36.8, the meal, 37.1 and resident B's 35.9, which makes 4, or
    // 3 for A alone. On 15 March 36.5 replaces the two April temperatures. In January 2025 the two
    // rows with an open end remain, and without a date the five rows of project 10 come back.
    const struct {
        const char* name;
        rtl::TDateTime day; // 0: no reference date
        const char* resident;
        int expected;
    } cases[] = {
        {"on the day", rtl::encodeDate(2024, 4, 15), "", 4},
        {"one resident", rtl::encodeDate(2024, 4, 15), "A**************", 3},
        {"before the open-ended value", rtl::encodeDate(2024, 3, 15), "", 3},
        {"after the closed ones", rtl::encodeDate(2025, 1, 5), "", 2},
        {"every date", 0, "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCareKirokuDefultView view;
        setKey(view);
        // For day 0 the date is left unset rather than set to zero, so the load runs with no
        // reference date at all.
        if (c.day != 0)
            view.CKijunDate()->SetDate(c.day);
        view.CRiyosyaID()->SetText(QString::fromUtf8(c.resident));
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(view.CareKirokuDefultList()->Count(), c.expected);
    }
}

TEST_P(CareKirokuDefultTest, AValueIsTypedByItsComponentAndFoundByResidentAndItem)
{
    TZBCareKirokuDefultView view;
    setKey(view);
    // In mid March item 1 has a single valid value, so this lookup has one possible answer, unlike
    // the April one below.
    view.CKijunDate()->SetDate(rtl::encodeDate(2024, 3, 15));
    ASSERT_TRUE(view.LoadFromDB());
    const QString a = QStringLiteral("A**************");
    const TZVKaigoKihonJyoho* temperature = view.FindDefult(a, 1);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->ValueTextOf(1), QStringLiteral("36.5"));
    // This holds the general item, 100, and not the care item 1 that the lookup was made with.
    EXPECT_EQ(temperature->KirokuKomokuCD()->Number(), 100);
    EXPECT_EQ(temperature->TekiyoToDate()->Date(), rtl::encodeDate(2024, 3, 31));
    const TZVKaigoKihonJyoho* meal = view.FindDefult(a, 2);
    ASSERT_NE(meal, nullptr);
    EXPECT_EQ(meal->ValueText()->Text(), QStringLiteral("普通食"));
    // A null start date in the table comes back as a null date, not as some earliest day.
    EXPECT_TRUE(meal->TekiyoFrDate()->IsNull());
    EXPECT_EQ(view.FindDefult(QStringLiteral("A"), 1), nullptr); // the stored, padded form only
    EXPECT_EQ(view.FindDefult(a, 3), nullptr);

    // Two valid values of one item: the first the query gives is found, one of the two.
    TZBCareKirokuDefultView april;
    setKey(april);
    april.CKijunDate()->SetDate(rtl::encodeDate(2024, 4, 15));
    ASSERT_TRUE(april.LoadFromDB());
    const TZVKaigoKihonJyoho* found = april.FindDefult(a, 1);
    ASSERT_NE(found, nullptr);
    const TZVKaigoKihonJyoho* firstOfItem = nullptr;
    // The loop repeats the search by hand in list order. Comparing pointers afterwards shows that
    // the lookup returns the list's own object and takes the first match.
    for (int index = 0; index < april.CareKirokuDefultList()->Count() && firstOfItem == nullptr; ++index)
        if (april.Defult(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == a && april.Defult(index)->KomokuID()->Number() == 1)
            firstOfItem = april.Defult(index);
    EXPECT_EQ(found, firstOfItem);
    // The order of the two rows is not fixed here, so either temperature is accepted.
    EXPECT_TRUE(found->ValueTextOf(1) == QStringLiteral("36.8") || found->ValueTextOf(1) == QStringLiteral("37.1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuDefultTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
