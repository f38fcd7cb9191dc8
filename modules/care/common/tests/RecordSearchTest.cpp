/*
 * Checks keyword splitting and matching on plain strings, then runs the record search against a
 * small database that is seeded before each test and offered by each engine under test. The seeded
 * rows are shared, so the expected ID lists in the tests depend on the exact dates, times, notes
 * and missing values given in the fixture. A database test takes a new view, changes its
 * conditions, loads, and compares the record IDs in list order. Tests that need staff, recorders
 * or case records insert them on top of the common rows before the first load.
 */
#include "modules/care/common/RecordSearch.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

rtl::TDateTime ymd(int year, int month, int day)
{
    return rtl::fromQDate(QDate(year, month, day));
}

TEST(RecordKeywords, SplitAtBlanksFullWidthBlanksAndCommas)
{
    // One input holds all three separators: a half-width blank, a full-width blank and a comma.
    // Four pieces must come out.
    EXPECT_EQ(care::splitKeywords(QStringLiteral("熱 咳　食事,入浴"), false),
              (QStringList{QStringLiteral("熱"), QStringLiteral("咳"), QStringLiteral("食事"), QStringLiteral("入浴")}));
    EXPECT_EQ(care::splitKeywords(QStringLiteral("熱  咳"), false).size(), 2);
    // With the flag set, the two blanks enclose an empty piece, so the list is 熱, an empty text
    // and 咳. Without it the empty piece is dropped and two remain.
    EXPECT_EQ(care::splitKeywords(QStringLiteral("熱  咳"), true).size(), 3);
    // Empty input gives no pieces even when empty ones are kept. QString::split alone would return
    // one empty piece here, so this case has to be handled apart.
    EXPECT_TRUE(care::splitKeywords(QString(), true).isEmpty());
}

TEST(RecordKeywords, ConditionsJoinFoldAndKeepEmptyPieces)
{
    using care::KeywordCondition;
    // The null flag travels beside the text because fromUtf8 turns "" into an empty string that is
    // not null, and a database null must be told apart from an empty text.
    struct Case {
        const char* keywords;
        KeywordCondition::Join join;
        KeywordCondition::Form form;
        const char* text;
        bool isNull;
        bool matches;
    };
    // The rows pair up to separate the two forms. Folded finds half-width 36 in full-width ３６ and
    // Plain does not, yet Plain still finds abc in ABC, so Plain ignores case but not width. A
    // single blank splits into two empty pieces, which a null text fails in the folded form and
    // passes in the plain one. Keywords that are wholly empty set no condition, so even a null
    // text passes.
    const Case cases[] = {
        {"ﾀﾛｳ", KeywordCondition::Join::Any, KeywordCondition::Form::Folded, "山田タロウ", false, true},
        {"ａｂｃ", KeywordCondition::Join::Any, KeywordCondition::Form::Folded, "xABCx", false, true},
        {"36", KeywordCondition::Join::All, KeywordCondition::Form::Folded, "体温３６度", false, true},
        {"36", KeywordCondition::Join::All, KeywordCondition::Form::Plain, "体温３６度", false, false},
        {"abc", KeywordCondition::Join::All, KeywordCondition::Form::Plain, "xABCx", false, true},
        {"熱 咳", KeywordCondition::Join::All, KeywordCondition::Form::Folded, "熱がある", false, false},
        {"熱 咳", KeywordCondition::Join::Any, KeywordCondition::Form::Folded, "熱がある", false, true},
        // A doubled blank leaves an empty piece that matches any text but a null one.
        {"熱  ", KeywordCondition::Join::All, KeywordCondition::Form::Folded, "熱", false, true},
        {" ", KeywordCondition::Join::Any, KeywordCondition::Form::Folded, "", true, false},
        {" ", KeywordCondition::Join::Any, KeywordCondition::Form::Plain, "", true, true},
        {"", KeywordCondition::Join::All, KeywordCondition::Form::Folded, "", true, true},
    };
    for (const Case& c : cases) {
        const KeywordCondition condition(QString::fromUtf8(c.keywords), c.join, c.form);
        EXPECT_EQ(condition.Matches(QString::fromUtf8(c.text), c.isNull), c.matches)
            << c.keywords << " in " << c.text;
    }
}

// Words a value as its stored text or number; item 3 is not in the master.
class TestWording : public TZBRecordValueWording {
public:
    // Answering false for item 3 makes the search treat 排泄 as an item without a definition, which
    // is what leaves its display text without a value.
    bool HasItem(int, int AItemID) const override { return AItemID != 3; }
    QString DispText(int, int, const TZXKirokuKomokuValue& AValue, const QString& AUnit, bool) const override
    {
        // A stored text wins over a number. Record 4 gives 全量 from its text, while record 1 has a
        // null text and gives 36.5 from its number.
        QString text = AValue.ValueDBText()->IsNull() ? QString::number(AValue.ValueDBNum()->Value()) : AValue.ValueDBText()->Text();
        // The unit is added only to a value that has text, so an empty value never shows as a lone
        // unit.
        if (!text.isEmpty() && !AUnit.isEmpty())
            text += QLatin1Char(' ') + AUnit;
        return text;
    }
};

// Operation group 1, project 1; residents 1 山田 太郎 (ﾔﾏﾀﾞ) and 2 鈴木 花子; items 1 体温
// (a decimal, unit ℃), 2 食事 (a text) and 3 排泄 (missing from the master).
class RecordSearchWorld : public zxtest::HostOnEngine {
protected:
    explicit RecordSearchWorld(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be checked here;
        // otherwise the inserts below would run for a test that has been skipped.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名) "
                                "values (1, '本館', '本')"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名) "
                                "values (1, 1, '特養', '特')"));
        // Every seeded record is created by this user. The login name kaigo is what the free
        // keyword tests look for, and the name 介護一郎 shows that staff keywords do not search the
        // creator.
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (7, 'kaigo', '介護一郎')"));
        // The given name is stored in half-width kana, so a search for full-width タロウ succeeds
        // only if both sides are folded to one width.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                "values ('1**************', '山田', 'ﾀﾛｳ', 'ﾔﾏﾀﾞ', 'ﾀﾛｳ', '1')"));
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                "values ('2**************', '鈴木', '花子', 'ｽｽﾞｷ', 'ﾊﾅｺ', '2')"));
        host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '1', '℃')"));
        // The unit is passed as a ready SQL literal, quotes included, so that null can be passed
        // the same way. Code '1' leads to the ℃ row inserted above.
        item(1, QStringLiteral("体温"), 4, QStringLiteral("'1'"), 1);
        item(2, QStringLiteral("食事"), 1, QStringLiteral("null"), 2);
        item(3, QStringLiteral("排泄"), 1, QStringLiteral("null"), 3);
        // 山田: 体温 on 1 and 2 April (the 2nd at 09:00 and untimed), 食事 with a note.
        record(1, ymd(2024, 4, 1), 1, QStringLiteral("1"), 1, QStringLiteral("0800"), QStringLiteral("null"), QStringLiteral("36.5"));
        // Inserted before the untimed record 3 of the same day, so a list that puts 3 ahead of 2
        // owes it to sorting and not to the order of IDs or inserts.
        record(2, ymd(2024, 4, 2), 1, QStringLiteral("1"), 1, QStringLiteral("0900"), QStringLiteral("null"), QStringLiteral("37.2"));
        record(3, ymd(2024, 4, 2), 1, QStringLiteral("1"), 1, QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("36.9"));
        record(4, ymd(2024, 4, 2), 1, QStringLiteral("1"), 2, QStringLiteral("1200"), QStringLiteral("'微熱あり　様子見'"),
               QStringLiteral("null"), QStringLiteral("'全量'"));
        // 鈴木: 排泄 (no master entry) and an empty record that is never listed.
        record(5, ymd(2024, 4, 1), 1, QStringLiteral("2"), 3, QStringLiteral("1000"), QStringLiteral("null"),
               QStringLiteral("null"), QStringLiteral("'普通'"));
        // The value text is left at its default of null, so this record has no number, no text and
        // no note. The query still reads it, which is why some fetch counts exceed the number of
        // listed rows.
        record(6, ymd(2024, 4, 1), 1, QStringLiteral("2"), 2, QStringLiteral("1100"), QStringLiteral("null"),
               QStringLiteral("null"));
        // Another project's record.
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名) values (1, 2, '短')"));
        // Project 2 gets the same item number and name as project 1, so only the project condition
        // can keep record 7 out of the results.
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                "values (1, 2, 1, 1, '体温', 1)"));
        record(7, ymd(2024, 4, 1), 2, QStringLiteral("1"), 1, QStringLiteral("0700"), QStringLiteral("null"), QStringLiteral("35.9"));
        // States: record 2 has states 1 and 5; record 4 state 5.
        state(2, ymd(2024, 4, 2), 1);
        state(2, ymd(2024, 4, 2), 5);
        state(4, ymd(2024, 4, 2), 5);
    }

    // Defines the item and assigns it to project 1 under the same ID, since %1 fills both ID
    // columns of the second statement. Tests can therefore use one number for either.
    void item(int id, const QString& name, int component, const QString& unit, int order)
    {
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 単位ID, 小数点桁数) "
                                "values (%1, '%2', %3, %4, 1)")
                     .arg(id)
                     .arg(name)
                     .arg(component)
                     .arg(unit));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                "values (1, 1, %1, %1, '%2', %3)")
                     .arg(id)
                     .arg(name)
                     .arg(order));
    }

    static QString dateLiteral(rtl::TDateTime day)
    {
        // The date is spelled out with its format, so the inserts do not depend on the date
        // settings of the database session.
        return QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(rtl::toQDate(day).toString(QStringLiteral("yyyy/MM/dd")));
    }

    // The time, note, number and text are SQL fragments, not plain values: the caller writes the
    // quotes for a text or passes null. A time of 0800 is an unquoted number and is read back as
    // 800.
    void record(int id, rtl::TDateTime day, int project, const QString& resident, int itemID, const QString& time,
                const QString& note, const QString& number, const QString& text = QStringLiteral("null"))
    {
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                                "ケア記録項目ID, 記録時間, 特記事項, 記録値NUM, 記録値TEXT) values (1, %1, 7, %2, %3, '%4', %5, %6, %7, %8, %9)")
                     .arg(project)
                     .arg(dateLiteral(day))
                     .arg(id)
                     .arg(resident.leftJustified(15, QLatin1Char('*')))
                     .arg(itemID)
                     .arg(time, note, number, text));
    }

    // A state row repeats the day of its record as well as its ID, so callers pass the same day
    // they gave to record().
    void state(int id, rtl::TDateTime day, int stateID)
    {
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) "
                                "values (1, 1, 7, %1, %2, %3)")
                     .arg(dateLiteral(day))
                     .arg(id)
                     .arg(stateID));
    }

    // Each call builds a new view, so conditions set by one table case cannot leak into the next.
    // Group and project go into the open key, the project also into the conditions, and the
    // wording is replaced by the test's own so that display texts are predictable.
    std::unique_ptr<TZBRiyosyaCareKirokuItiranView> search()
    {
        auto view = std::make_unique<TZBRiyosyaCareKirokuItiranView>();
        view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        view->Condition.ProjectID = 1;
        view->WordingFactory = [](const TZXOpenKey&) { return std::make_unique<TestWording>(); };
        return view;
    }

    // The rows as "record ID" texts in list order.
    static QStringList ids(const TZBRiyosyaCareKirokuItiranView& view)
    {
        QStringList result;
        for (int index = 0; index < view.ResultList()->Count(); ++index)
            result << QString::number(view.Row(index)->KirokuID);
        return result;
    }
};

using RecordSearchTest = zxtest::OnEngines<RecordSearchWorld>;

// Fixes the default order and the texts of a row. Records 1, 3, 2 and 4 belong to resident 1 and
// come by date and time, with untimed 3 ahead of 2 on the same day; record 5 of resident 2
// follows.
TEST_P(RecordSearchTest, ListsTheProjectsStoredRecordsWithTheirDisplayTexts)
{
    auto view = search();
    ASSERT_TRUE(view->LoadFromDB());
    // Record 6 has neither a value nor a note; record 7 is another project's.
    EXPECT_EQ(ids(*view), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}));
    const TZBRiyosyaCareKirokuItiran& fever = *view->Row(0);
    // The item name and a colon come first, then the value with its unit. The decimal keeps its
    // one digit.
    EXPECT_EQ(fever.DispText, QStringLiteral("体温:  36.5 ℃"));
    EXPECT_EQ(fever.RiyosyaName, QStringLiteral("山田 ﾀﾛｳ"));
    // The group and the project are shown by their short names, 本 and 特, not by 本館 and 特養.
    EXPECT_EQ(fever.UnyoGroupName, QStringLiteral("本"));
    EXPECT_EQ(fever.ProjectName, QStringLiteral("特"));
    EXPECT_EQ(fever.KirokuTime, 800);
    EXPECT_EQ(fever.KirokuKind, TZBRiyosyaCareKirokuItiran::kCareRecord);
    // Record 3 has a null time, which is reported as -1 so that it cannot be mistaken for
    // midnight.
    EXPECT_EQ(view->Row(1)->KirokuTime, -1);
    // A note adds a second line under its own label, with the full-width blank inside it kept.
    EXPECT_EQ(view->Row(3)->DispText, QStringLiteral("食事:  全量\n特記事項: 微熱あり　様子見"));
    // An item missing from the master is listed with its name and no value.
    EXPECT_EQ(view->Row(4)->DispText, QStringLiteral("排泄: "));
}

TEST_P(RecordSearchTest, RecordKindsAndStaffKeywordsDecideWhetherCareRecordsAreSearched)
{
    struct Case {
        QStringList kinds;
        QString staff;
        int rows;
    };
    // No kinds at all means no restriction, and "2" selects care records. Kind "3" gives nothing
    // because the common rows hold no case records. The staff keyword also gives nothing: it takes
    // care records out of the search even though 介護 occurs in their creator's name.
    const Case cases[] = {
        {{}, QString(), 5},
        {{QStringLiteral("2")}, QString(), 5},
        {{QStringLiteral("3")}, QString(), 0},
        {{QStringLiteral("2"), QStringLiteral("3")}, QString(), 5},
        {{}, QStringLiteral("介護"), 0},
    };
    for (const Case& c : cases) {
        auto view = search();
        view->Condition.Kinds = c.kinds;
        view->Condition.StaffKeywords = c.staff;
        ASSERT_TRUE(view->LoadFromDB());
        EXPECT_EQ(view->ResultList()->Count(), c.rows) << c.kinds.join(QLatin1Char(',')).toStdString() << " "
                                                       << c.staff.toStdString();
    }
}

TEST_P(RecordSearchTest, KeywordsNarrowTheRecords)
{
    struct Case {
        const char* name;
        std::function<void(TZBRiyosyaCareKirokuItiranView::Conditions&)> set;
        QStringList rows;
    };
    // Name, item and value keywords are joined by any, note and free keywords by all. For example,
    // 37 全量 as values finds record 2 through 37.2 and record 4 through 全量, whereas 微熱 発熱 as notes
    // finds nothing because record 4 has only the first word.
    const Case cases[] = {
        // Resident names compared full-width: ﾀﾛｳ is found by タロウ.
        {"name folded", [](auto& c) { c.NameKeywords = QStringLiteral("タロウ"); }, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4")}},
        {"name any", [](auto& c) { c.NameKeywords = QStringLiteral("花子,タロウ"); }, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}},
        {"item", [](auto& c) { c.ItemKeywords = QStringLiteral("食事　排泄"); }, {QStringLiteral("4"), QStringLiteral("5")}},
        {"note all", [](auto& c) { c.NoteKeywords = QStringLiteral("微熱 様子見"); }, {QStringLiteral("4")}},
        {"note all missing", [](auto& c) { c.NoteKeywords = QStringLiteral("微熱 発熱"); }, {}},
        // The free text holds the sex word, the bare resident ID and the creator.
        {"free sex", [](auto& c) { c.FreeKeywords = QStringLiteral("女"); }, {QStringLiteral("5")}},
        {"free creator and item", [](auto& c) { c.FreeKeywords = QStringLiteral("kaigo 食事"); }, {QStringLiteral("4")}},
        {"value", [](auto& c) { c.ValueKeywords = QStringLiteral("37 全量"); }, {QStringLiteral("2"), QStringLiteral("4")}},
        // 排泄 has no value text, so a value keyword removes it whatever it says.
        {"value of an item outside the master", [](auto& c) { c.ValueKeywords = QStringLiteral("普通"); }, {}},
        {"notes only", [](auto& c) { c.TokkiOnly = true; }, {QStringLiteral("4")}},
        {"resident", [](auto& c) { c.RiyosyaID = QStringLiteral("2**************"); }, {QStringLiteral("5")}},
        {"item ID list", [](auto& c) { c.KomokuIDs = {QStringLiteral("2"), QStringLiteral("3")}; }, {QStringLiteral("4"), QStringLiteral("5")}},
        {"one item", [](auto& c) { c.KomokuID = 1; }, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}},
        {"day", [](auto& c) { c.Day = ymd(2024, 4, 1); }, {QStringLiteral("1"), QStringLiteral("5")}},
        {"period", [](auto& c) { c.PeriodFrom = ymd(2024, 4, 2); c.PeriodTo = ymd(2024, 4, 30); },
         {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4")}},
        {"window", [](auto& c) {
             // The window runs from 09:00 on 1 April to 10:00 on 2 April as one span, not as a
             // daily range of hours. Record 1 at 08:00 lies before it and record 4 at 12:00 after
             // it; 5 and 2 lie inside. Record 3 has no time and is left out although its day is
             // covered.
             c.WindowFromDate = ymd(2024, 4, 1);
             c.WindowFromTime = 900;
             c.WindowToDate = ymd(2024, 4, 2);
             c.WindowToTime = 1000;
         },
         {QStringLiteral("2"), QStringLiteral("5")}},
        // A keyword that tries to end the statement is a keyword like any other.
        {"quote", [](auto& c) { c.NameKeywords = QStringLiteral("' or 1=1 --"); }, {}},
    };
    for (const Case& c : cases) {
        auto view = search();
        c.set(view->Condition);
        ASSERT_TRUE(view->LoadFromDB()) << c.name;
        EXPECT_EQ(ids(*view), c.rows) << c.name;
    }
}

// The keywords are conditions of the statement: the search reads only the records that pass
// them (a care record without value and note still comes back, to be left out here). Patterns
// are bound, their wildcards matched literally; the folded form compares case and width alike.
TEST_P(RecordSearchTest, KeywordsNarrowTheRowsTheDatabaseReturns)
{
    // The note holds a percent sign, half-width capitals and half-width kana whose voiced mark is
    // a character of its own, one for each of the pattern cases below.
    record(8, ymd(2024, 4, 3), 1, QStringLiteral("1"), 2, QStringLiteral("1300"), QStringLiteral("'摂取100% OK ｶﾞｰｾﾞ交換'"),
           QStringLiteral("null"), QStringLiteral("'半量'"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (5, '看護', '花子')"));
    // The two case records differ in where 花子 appears: in the recorder's name for 21 and in the
    // resident's name for 22. Record 22 has no recorder, so it also checks that a missing staff
    // member does not drop the row.
    for (const auto& [id, resident, recorder] : {std::tuple{21, "1", "5"}, std::tuple{22, "2", "null"}})
        host.run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                                "利用者ID, 開始時間, 内容, 記録者ID) values (1, 1, 7, %1, %2, %1, '%3', 900, '面会', %4)")
                     .arg(dateLiteral(ymd(2024, 4, 5)))
                     .arg(id)
                     .arg(QString::fromLatin1(resident).leftJustified(15, QLatin1Char('*')))
                     .arg(QString::fromLatin1(recorder)));

    struct Case {
        const char* name;
        std::function<void(TZBRiyosyaCareKirokuItiranView::Conditions&)> set;
        QStringList rows;
        // Counts the rows read from the database, not those listed. If a keyword were applied only
        // after reading, the listed IDs would still be right and this number alone would be too
        // high.
        int fetched;
    };
    const Case cases[] = {
        {"name folded", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.NameKeywords = QStringLiteral("タロウ"); },
         {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")}, 5},
        // Record 6 (食事 without value or note) is read and left out.
        {"item any", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.ItemKeywords = QStringLiteral("食事　排泄"); },
         {QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("5")}, 4},
        {"free all", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.FreeKeywords = QStringLiteral("kaigo 食事"); },
         {QStringLiteral("4"), QStringLiteral("8")}, 3},
        {"percent literal", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.NoteKeywords = QStringLiteral("0%"); },
         {QStringLiteral("8")}, 1},
        {"underscore literal", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.NoteKeywords = QStringLiteral("_"); }, {}, 0},
        {"free percent literal", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.FreeKeywords = QStringLiteral("%"); },
         {QStringLiteral("8")}, 1},
        {"case and width", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.NoteKeywords = QStringLiteral("ｏｋ"); },
         {QStringLiteral("8")}, 1},
        {"voiced kana", [](auto& c) { c.Kinds = {QStringLiteral("2")}; c.NoteKeywords = QStringLiteral("ガーゼ"); },
         {QStringLiteral("8")}, 1},
        {"case free", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.FreeKeywords = QStringLiteral("花子"); },
         {QStringLiteral("21"), QStringLiteral("22")}, 2},
        {"case free plain", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.FreeKeywords = QStringLiteral("男 kaigo"); }, {}, 0},
        {"case staff", [](auto& c) { c.StaffKeywords = QStringLiteral("看護"); }, {QStringLiteral("21")}, 1},
        {"case name", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.NameKeywords = QStringLiteral("鈴木"); },
         {QStringLiteral("22")}, 1},
    };
    for (const Case& c : cases) {
        auto view = search();
        c.set(view->Condition);
        int fetched = 0;
        // The counter is attached before the load and starts again at zero for each case, because
        // the view is new each time.
        view->OnRowFetched = [&fetched] { ++fetched; };
        ASSERT_TRUE(view->LoadFromDB()) << c.name;
        EXPECT_EQ(ids(*view), c.rows) << c.name;
        EXPECT_EQ(fetched, c.fetched) << c.name;
    }
}

TEST_P(RecordSearchTest, StateFilterAndStates)
{
    auto any = search();
    // A state of -1 accepts records with any state but not those without one. Record 2 has two
    // states and must still be listed once, with both gathered in its row.
    any->Condition.StateID = -1;
    ASSERT_TRUE(any->LoadFromDB());
    EXPECT_EQ(ids(*any), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(any->Row(0)->States, (std::vector<int>{1, 5}));
    EXPECT_EQ(any->Row(1)->States, (std::vector<int>{5}));

    auto one = search();
    // A positive number asks for that very state, so record 4, which has only state 5, drops out.
    one->Condition.StateID = 1;
    ASSERT_TRUE(one->LoadFromDB());
    EXPECT_EQ(ids(*one), QStringList{QStringLiteral("2")});

    auto all = search();
    // Loading states without filtering by one keeps all five records. Row 1 is record 3, which has
    // no state and gets an empty list.
    all->Condition.LoadStates = true;
    ASSERT_TRUE(all->LoadFromDB());
    EXPECT_EQ(all->ResultList()->Count(), 5);
    EXPECT_TRUE(all->Row(1)->States.empty());
}

TEST_P(RecordSearchTest, TheThreeSortOrders)
{
    struct Case {
        const char* code;
        QStringList rows;
    };
    // On 2 April the times are none for record 3, 09:00 for 2 and 12:00 for 4; on 1 April they are
    // 08:00 for 1 and 10:00 for 5. This makes the three lists differ, so no order can pass for
    // another. An empty code gives the same order as a view whose sort is not set.
    const Case cases[] = {
        // Newest day first; on 2 April the untimed record, then the latest time first.
        {"2", {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("1")}},
        // Oldest day first; untimed records after the timed ones.
        {"3", {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3")}},
        // By resident, then date and time with the untimed record first.
        {"", {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}},
    };
    for (const Case& c : cases) {
        auto view = search();
        view->Condition.SortCode = QString::fromLatin1(c.code);
        ASSERT_TRUE(view->LoadFromDB());
        EXPECT_EQ(ids(*view), c.rows) << "sort " << c.code;
    }
}

TEST_P(RecordSearchTest, ACancelKeepsTheRowsGatheredUnsorted)
{
    auto view = search();
    view->Condition.SortCode = QStringLiteral("2");
    int fetched = 0;
    view->OnRowFetched = [&] {
        // The third row in query order is record 6 at 11:00 on 1 April, after 1 at 08:00 and 5 at
        // 10:00. It has neither value nor note, so two rows are left in the list.
        if (++fetched == 3)
            view->Cancel();
    };
    // A cancelled load still reports success, so a caller cannot tell from the result that the
    // list is partial.
    ASSERT_TRUE(view->LoadFromDB());
    // The query's own order (date, time) up to the third row, not sort "2".
    EXPECT_EQ(ids(*view), (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    // The next load runs whole again.
    view->OnRowFetched = nullptr;
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(view->ResultList()->Count(), 5);
}

TEST_P(RecordSearchTest, TheRecorderIsNamedWhenAsked)
{
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (5, '看護', '花子')"));
    // Only record 1 gets a recorder, so record 3 in the next row shows that the name stays empty
    // when none is stored, whatever the display setting.
    host.run(QStringLiteral("update GROUPWARE.RCケア記録 set 記録者ID = 5 where 記録ID = 1"));
    for (const int display : {0, 1}) {
        auto view = search();
        view->Condition.KirokusyaDisp = display;
        view->Condition.KomokuID = 1;
        ASSERT_TRUE(view->LoadFromDB());
        ASSERT_EQ(ids(*view), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}));
        // With the setting at 0 the name stays empty although a recorder is stored; with 1 it is
        // the family and given name joined by a blank.
        EXPECT_EQ(view->Row(0)->SyokuinName, display == 1 ? QStringLiteral("看護 花子") : QString());
        EXPECT_TRUE(view->Row(1)->SyokuinName.isEmpty());
    }
}

TEST_P(RecordSearchTest, CaseRecordsByKindStaffRegistrationKeywordsAndStates)
{
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (5, '看護', '花子')"));
    // The one day fills the record date, the target date and both ends of the target period, so
    // the date conditions give the same answer whichever of these columns they use. The recorder
    // is an SQL fragment, either a staff number or null, while the content is quoted here.
    const auto caseRecord = [this](int id, rtl::TDateTime day, const QString& resident, int start, const QString& content,
                                   const QString& recorder, int kind) {
        host.run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                                "対象期間開始, 対象期間終了, 利用者ID, 開始時間, 内容, 記録者ID, 登録区分) "
                                "values (1, 1, 7, %1, %2, %1, %1, %1, '%3', %4, '%5', %6, %7)")
                     .arg(dateLiteral(day))
                     .arg(id)
                     .arg(resident.leftJustified(15, QLatin1Char('*')))
                     .arg(start)
                     .arg(content, recorder)
                     .arg(kind));
    };
    caseRecord(11, ymd(2024, 4, 2), QStringLiteral("1"), 1000, QStringLiteral("発熱あり"), QStringLiteral("5"), 2);
    caseRecord(12, ymd(2024, 4, 1), QStringLiteral("2"), 900, QStringLiteral("面会"), QStringLiteral("null"), 1);
    caseRecord(13, ymd(2024, 4, 3), QStringLiteral("1"), 800, QStringLiteral("散歩"), QStringLiteral("null"), 2);
    host.run(QStringLiteral("insert into GROUPWARE.RCケース記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) "
                            "values (1, 1, 7, %1, 13, 5)")
                 .arg(dateLiteral(ymd(2024, 4, 3))));

    auto cases = search();
    cases->Condition.Kinds = {QStringLiteral("3")};
    ASSERT_TRUE(cases->LoadFromDB());
    // Record 12 has the earliest day but comes last, because the default order puts the resident
    // ahead of the date for case records too.
    EXPECT_EQ(ids(*cases), (QStringList{QStringLiteral("11"), QStringLiteral("13"), QStringLiteral("12")}));
    const TZBRiyosyaCareKirokuItiran& fever = *cases->Row(0);
    EXPECT_EQ(fever.KirokuKind, TZBRiyosyaCareKirokuItiran::kCaseRecord);
    // A case record shows its content as it stands, without the item name or note label that care
    // records carry.
    EXPECT_EQ(fever.DispText, QStringLiteral("発熱あり"));
    EXPECT_EQ(fever.KirokuTime, 1000);
    // The recorder's name appears here with the display setting left at its default.
    EXPECT_EQ(fever.SyokuinName, QStringLiteral("看護 花子"));
    EXPECT_EQ(fever.RiyosyaName, QStringLiteral("山田 ﾀﾛｳ"));
    EXPECT_TRUE(cases->Row(2)->SyokuinName.isEmpty());

    struct Case {
        const char* name;
        std::function<void(TZBRiyosyaCareKirokuItiranView::Conditions&)> set;
        QStringList rows;
    };
    // The free keyword 花子 finds 11 through its recorder and 12 through its resident, while 13 has
    // neither. The word 女 would fit the resident of 12 but finds nothing. Cases that set no kind
    // search both, so "staff" also shows care records dropping out and "item" shows case records
    // dropping out.
    const Case narrowed[] = {
        // Staff keywords search case records alone.
        {"staff", [](auto& c) { c.StaffKeywords = QStringLiteral("看護"); }, {QStringLiteral("11")}},
        // An item condition leaves case records out.
        {"item", [](auto& c) { c.KomokuID = 2; }, {QStringLiteral("4")}},
        {"registration", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.TorokuKbn = 2; },
         {QStringLiteral("11"), QStringLiteral("13")}},
        {"content", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.NoteKeywords = QStringLiteral("発熱"); },
         {QStringLiteral("11")}},
        {"free in both forms", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.FreeKeywords = QStringLiteral("花子"); },
         {QStringLiteral("11"), QStringLiteral("12")}},
        // The sex word stands in the plain text only: a case record needs both forms.
        {"free plain only", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.FreeKeywords = QStringLiteral("女"); }, {}},
        {"day", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.Day = ymd(2024, 4, 1); }, {QStringLiteral("12")}},
        {"state", [](auto& c) { c.Kinds = {QStringLiteral("3")}; c.StateID = -1; }, {QStringLiteral("13")}},
    };
    for (const Case& c : narrowed) {
        auto view = search();
        c.set(view->Condition);
        ASSERT_TRUE(view->LoadFromDB()) << c.name;
        EXPECT_EQ(ids(*view), c.rows) << c.name;
        // The name is a character pointer, so it is compared as text; a plain comparison would
        // compare addresses.
        if (QLatin1String(c.name) == QLatin1String("state")) {
            // Stops the test before Row(0) is read if the list is empty. The states are expected
            // without asking for them, since filtering by state also loads them.
            ASSERT_EQ(view->ResultList()->Count(), 1);
            EXPECT_EQ(view->Row(0)->States, std::vector<int>{5});
        }
    }

    // Both kinds in sort "2": newest day first, care before case on a day.
    auto both = search();
    both->Condition.SortCode = QStringLiteral("2");
    both->Condition.PeriodFrom = ymd(2024, 4, 2);
    both->Condition.PeriodTo = ymd(2024, 4, 2);
    ASSERT_TRUE(both->LoadFromDB());
    // Within the day the two kinds are merged by time: the untimed care record 3 first, then care
    // record 4 at 12:00, case record 11 at 10:00 and care record 2 at 09:00.
    EXPECT_EQ(ids(*both), (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("11"), QStringLiteral("2")}));
}

// The database tests run only through this line, once for each engine in the list, and the engine
// appears in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, RecordSearchTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
