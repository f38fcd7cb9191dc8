// The recipient list: by usage at organisations on a day or in a month, without
// usage, by id, reading, telephone, sex and birth month, sorted by id or reading;
// outside text is bound and matched literally, never pasted into the statement.

#include "framework/business/recipients/ZBRiyosyaBListView.h"
#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

// One row of the table below: the criteria set on the view and the ids it must then list. An empty
// text leaves its criterion out, as "Everybody" shows by listing all eight recipients.
struct SearchCase {
    // Goes into the test's name, so it has to be unique and hold only letters, digits and
    // underscores, or gtest refuses it.
    const char* name;
    // "1" in use on the day, "2" ended and not in use again, "3" not yet begun, "4" no usage at
    // the organisation, "5" in use at some time in the day's month.
    const char* status;
    const char* kikan;        // organisation code
    // Several organisations, given with kikan left empty. A usage at one of them is enough: 2 and
    // 3 together bring in Ａ４, which uses only 3.
    std::vector<const char*> kikanList;
    const char* id;
    const char* kana;
    // Looked for anywhere in the number with its hyphens taken out: "12345" finds 03-1234-5678.
    const char* tel;
    const char* sex;
    // "4" keeps the birthdays in the month of the day, whatever their day or year: 10 May 2024
    // finds both 3 May 1930 and 31 May 1933.
    const char* other;
    const char* order;
    TDateTime day;
    QString expected;  // shown ids in list order
    // Drops only a recipient whose latest history row says otherwise; one without history stays.
    // "3" asks for category '2' and loses AB6 (first '2', then '3'), "4" asks for '3' and loses
    // A'1 (first '3', then '2'). The default lets the other rows leave it out.
    const char* benefit = "";  // care or prevention class
};

// The parameter pairs an engine with a search case. Each pair starts from the same recipients, so
// changing one of them in SetUp can change the expected ids of many cases.
class RecipientSearchTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, SearchCase>> {
protected:
    void SetUp() override
    {
        RecipientHost::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        // Ids and readings carry the characters with a meaning in SQL: quote, percent and
        // underscore. Were the percent a wildcard, a search for "A%" would list A'1, A_3 and AB6
        // besides A%2.
        add("A'1", "O'Brien", "ｵﾌﾞﾗｲｴﾝ", "", "03-1234-5678", "1", ymd(1930, 5, 3), {{2, ymd(2024, 1, 1), 0}});
        add("A%2", "山田", "ﾔﾏﾀﾞ%", "", "06-1111-2222", "2", ymd(1931, 6, 3), {{2, ymd(2024, 1, 1), ymd(2024, 5, 14)}});
        add("A_3", "田中", "ﾀﾅｶ", "", "", "1", ymd(1932, 7, 3), {});
        // The id is in full-width characters, so it sorts after the ASCII ids and "A" does not
        // find it. With its usage at organisation 3 alone, it also counts as without usage at
        // organisation 2.
        add("Ａ４", "鈴木", "ｽｽﾞｷ", "", "045-000-0000", "1", ymd(1933, 5, 31), {{3, ymd(2024, 4, 1), 0}});
        add("B5", "佐藤", "ｻﾄｳ", "", "", "1", ymd(1934, 8, 3), {});
        // Two usages open at the same time: a plain join with the usage rows would list this
        // recipient twice.
        add("AB6", "山田", "ﾔﾏﾀﾞ", "ﾀﾛｳ", "", "1", ymd(1935, 9, 3),
            {{2, ymd(2024, 1, 1), 0}, {2, ymd(2024, 3, 1), 0}});
        // Ended once, in use again; and one who begins in June.
        add("C7", "近藤", "ｺﾝﾄﾞｳ", "", "", "1", ymd(1936, 1, 3),
            {{2, ymd(2022, 1, 1), ymd(2022, 12, 31)}, {2, ymd(2024, 1, 1), 0}});
        add("D8", "田", "ﾃﾞﾝ", "", "", "1", ymd(1937, 2, 3), {{2, ymd(2024, 6, 1), 0}});
        // Preventive-care categories: the latest history row counts.
        for (const char* row : {"1, '3' from BASIC.要介護者マスタ where ＩＤ番号 like 'A''1%'",
                                "2, '2' from BASIC.要介護者マスタ where ＩＤ番号 like 'A''1%'",
                                "1, '2' from BASIC.要介護者マスタ where ＩＤ番号 like 'AB6%'",
                                "2, '3' from BASIC.要介護者マスタ where ＩＤ番号 like 'AB6%'"})
            host.run(QStringLiteral("insert into BASIC.R介護予防者Ｍ履歴 (ＩＤ番号, 履歴ＮＯ, 介護予防区分) select ＩＤ番号, %1")
                         .arg(QString::fromUtf8(row)));
    }

    // A period of use at an organisation; a "to" of 0 means that it has no end.
    struct Usage {
        int kikan;
        TDateTime from;
        TDateTime to;
    };

    // Stores one recipient together with its usages in a single save. Returns void because gtest's
    // ASSERT macros need that; a failed save leaves this function only, not its caller.
    void add(const char* id, const char* sei, const char* seiKana, const char* meiKana, const char* tel, const char* sex,
             TDateTime born, const std::vector<Usage>& usage)
    {
        auto person = recipient(QString::fromUtf8(id));
        person->PersonName()->SetSei(QString::fromUtf8(sei));
        person->PersonName()->SetSeiKana(QString::fromUtf8(seiKana));
        person->PersonName()->SetMeiKana(QString::fromUtf8(meiKana));
        person->Tel()->SetTelText(QString::fromUtf8(tel));
        person->SeibetuCD()->SetText(QString::fromUtf8(sex));
        person->BirthDay()->SetDate(born);
        for (const Usage& u : usage) {
            // The usages are kept in two lists: here organisation 2 goes into the one and any
            // other number into the other.
            auto* item = zx::zx_cast<TZBRiyoJyokyo>(
                (u.kikan == 2 ? person->KyotakuRiyoList : person->SisetuRiyoList)->ZXAdd());
            item->KikanCD->SetText(QString::number(u.kikan));
            item->RiyoKikan->FrDate()->SetDate(u.from);
            if (u.to != 0)
                item->RiyoKikan->ToDate()->SetDate(u.to);
        }
        ASSERT_TRUE(save(*person));
    }
};

// Sets the criteria, loads the list while collecting the SQL text, then checks both the ids shown
// and that the outside text is in none of the statements.
TEST_P(RecipientSearchTest, ListsTheRecipientsMatchingTheCriteria)
{
    const SearchCase& c = std::get<1>(GetParam());
    TZBRiyosyaBListView view;
    view.CRiyoJyokyo->SetText(QString::fromLatin1(c.status));
    view.CKikanCD->SetText(QString::fromLatin1(c.kikan));
    for (const char* code : c.kikanList)
        view.CKikanIDS->Add(QString::fromLatin1(code));
    // The texts that may hold kana or full-width characters are read as UTF-8; Latin-1 is enough
    // for the plain codes around them.
    view.CRiyosyaID->SetText(QString::fromUtf8(c.id));
    view.CRiyosyaKana->SetText(QString::fromUtf8(c.kana));
    view.CTel->SetText(QString::fromUtf8(c.tel));
    view.CSeibetuCD->SetText(QString::fromLatin1(c.sex));
    view.CJyoukenSonota->SetText(QString::fromLatin1(c.other));
    view.CHyojiJyun->SetText(QString::fromLatin1(c.order));
    view.CKijyunbi->SetDate(c.day);
    view.CHokenKyufuKbn->SetText(QString::fromLatin1(c.benefit));

    QStringList statements;
    // Set only after the recipients are stored, so that it collects the statements of the load and
    // not those of SetUp.
    host.database().setStatementHook([&](const QString& sql) { statements << sql; });
    ASSERT_TRUE(view.LoadFromDB());
    host.database().setStatementHook({});

    QStringList shown;
    for (int index = 0; index < view.RiyosyaList->Count(); ++index)
        shown << view.Riyosya(index)->DispRiyosyaID->Text();
    // Comparing the joined ids catches a wrong order and a recipient listed twice as well as a
    // missing one.
    EXPECT_EQ(shown.join(QLatin1Char(',')), c.expected);
    // Looks for the text as it was typed. This also catches a quote that was merely doubled before
    // pasting, since "A''" still contains "A'".
    for (const QString& text : {QString::fromUtf8(c.id), QString::fromUtf8(c.kana), QString::fromUtf8(c.tel)}) {
        // A single character may be part of a column name.
        if (text.size() < 2)
            continue;
        for (const QString& sql : statements)
            EXPECT_FALSE(sql.contains(text)) << "outside text pasted into: " << sql.toStdString();
    }
}

// Has to stand before the table: the globals of a file are initialised in the order of their
// definition, and the rows copy this value.
const TDateTime may20 = ymd(2024, 5, 20);

// The usage cases turn on A%2, whose use ends on 14 May 2024: in use on the 14th, ended on the
// 20th, yet still in use within May. Ids sort by character code, so % comes before the quote, the
// quote before letters, and AB6 before A_3.
const SearchCase searchCases[] = {
    {"Everybody", "", "", {}, "", "", "", "", "", "", may20, QStringLiteral("A%2,A'1,AB6,A_3,B5,C7,D8,Ａ４")},
    {"IdWithPercentIsLiteral", "", "", {}, "A%", "", "", "", "", "", may20, QStringLiteral("A%2")},
    {"IdWithUnderscoreIsLiteral", "", "", {}, "A_", "", "", "", "", "", may20, QStringLiteral("A_3")},
    {"IdWithQuote", "", "", {}, "A'", "", "", "", "", "", may20, QStringLiteral("A'1")},
    {"FullWidthId", "", "", {}, "Ａ", "", "", "", "", "", may20, QStringLiteral("Ａ４")},
    {"ReadingPrefix", "", "", {}, "", "ﾔﾏﾀﾞ", "", "", "", "", may20, QStringLiteral("A%2,AB6")},
    {"ReadingWithPercentIsLiteral", "", "", {}, "", "ﾔﾏﾀﾞ%", "", "", "", "", may20, QStringLiteral("A%2")},
    {"TelephoneWithoutHyphens", "", "", {}, "", "", "12345", "", "", "", may20, QStringLiteral("A'1")},
    {"TelephonePercentIsLiteral", "", "", {}, "", "", "%", "", "", "", may20, QString()},
    {"Sex", "", "", {}, "", "", "", "2", "", "", may20, QStringLiteral("A%2")},
    {"InUseOnTheDayListedOnce", "1", "2", {}, "", "", "", "", "", "", may20, QStringLiteral("A'1,AB6,C7")},
    {"InUseWithinTheMonth", "5", "2", {}, "", "", "", "", "", "", may20, QStringLiteral("A%2,A'1,AB6,C7")},
    {"InUseOnTheLastDayOfUse", "1", "2", {}, "", "", "", "", "", "", ymd(2024, 5, 14),
     QStringLiteral("A%2,A'1,AB6,C7")},
    {"InUseAtSeveralOrganisations", "1", "", {"2", "3"}, "", "", "", "", "", "", may20,
     QStringLiteral("A'1,AB6,C7,Ａ４")},
    {"WithoutUsage", "4", "2", {}, "", "", "", "", "", "", may20, QStringLiteral("A_3,B5,Ａ４")},
    {"UsageEndedNotInUseAgain", "2", "2", {}, "", "", "", "", "", "", may20, QStringLiteral("A%2")},
    {"UsageNotYetBegun", "3", "2", {}, "", "", "", "", "", "", may20, QStringLiteral("D8")},
    {"UsageEndedByReading", "2", "2", {}, "", "", "", "", "", "1", ymd(2024, 7, 1), QStringLiteral("A%2")},
    {"BornInTheMonth", "", "", {}, "", "", "", "", "4", "", ymd(2024, 5, 10), QStringLiteral("A'1,Ａ４")},
    {"ByReading", "", "", {}, "", "", "", "", "", "1", may20, QStringLiteral("A'1,C7,B5,Ａ４,A_3,D8,A%2,AB6")},
    {"LatestPreventiveCategoryTwo", "", "", {}, "", "", "", "", "", "", may20,
     QStringLiteral("A%2,A'1,A_3,B5,C7,D8,Ａ４"), "3"},
    {"LatestPreventiveCategoryThree", "", "", {}, "", "", "", "", "", "", may20,
     QStringLiteral("A%2,AB6,A_3,B5,C7,D8,Ａ４"), "4"},
};

INSTANTIATE_TEST_SUITE_P(Criteria, RecipientSearchTest, db::testing::casesOnEngines(::testing::ValuesIn(searchCases)),
                         db::testing::engineAndCaseName<SearchCase>([](const auto& info) { return info.param.name; }));

// The list's orders that go beyond the statement's (care level, ids as numbers) and
// the consignment mark of the care manager's charge.
class RecipientListOrderTest : public zxtest::OnEngines<RecipientHost> {
protected:
    // A recipient with a certification of the care level valid on 20 May 2024 (0: none).
    void add(const char* id, const char* sei, int level)
    {
        auto person = recipient(QString::fromUtf8(id));
        person->PersonName()->SetSei(QString::fromUtf8(sei));
        // The same given name for everyone, so that the full names differ by the family name alone
        // and two 鈴木 tie completely.
        person->PersonName()->SetMei(QStringLiteral("花子"));
        if (level != 0) {
            // At level 0 no certification is added at all, which is a different state from one
            // holding a level of 0.
            auto* certification = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->ZXAdd());
            certification->KofuDate->SetDate(ymd(2024, 4, 1));
            certification->YokaigoKubunCD->SetText(QString::number(level));
            certification->YukoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
            certification->YukoKikan->ToDate()->SetDate(ymd(2025, 3, 31));
        }
        ASSERT_TRUE(save(*person));
    }

    // Loads the view for 20 May 2024 and returns the shown ids in list order. Other criteria must
    // be set before the call; a day set by the caller is overwritten.
    QString listed(TZBRiyosyaBListView& view)
    {
        view.CKijyunbi->SetDate(ymd(2024, 5, 20));
        // EXPECT, because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(view.LoadFromDB());
        QStringList shown;
        for (int index = 0; index < view.RiyosyaList->Count(); ++index)
            shown << view.Riyosya(index)->DispRiyosyaID->Text();
        return shown.join(QLatin1Char(','));
    }
};

TEST_P(RecipientListOrderTest, OrderThreeSortsByCareLevelThenNameThenId)
{
    add("1", "佐藤", 3);
    add("2", "鈴木", 1);
    add("3", "田中", 0);
    add("10", "阿部", 1);
    add("11", "鈴木", 1);
    TZBRiyosyaBListView view;
    view.CHyojiJyun->SetText(QStringLiteral("3"));
    // No level counts as 0; level 1 by the full name as text ("鈴木" U+9234 before
    // "阿部" U+963F) and the two 鈴木 by their stored ids ("11***" before "2****");
    // then level 3.
    EXPECT_EQ(listed(view), QStringLiteral("3,11,2,10,1"));
}

// Compares the two ways of ordering ids: as stored text, padded with asterisks, and as numbers
// once the setting is in the context.
TEST_P(RecipientListOrderTest, TheStaffMembersSettingOrdersIdsAsNumbers)
{
    add("1", "佐藤", 0);
    add("10", "阿部", 0);
    add("2", "鈴木", 0);
    TZBRiyosyaBListView byStored;
    // As text, "1*" comes before "10" because the asterisk sorts before the digits, and "10"
    // before "2".
    EXPECT_EQ(listed(byStored), QStringLiteral("1,10,2"));
    TZXKankyoSet settings;
    settings.KankyoSyokuinSet->RiyosyaIDSortHoho->SetText(QStringLiteral("2"));
    // The context holds a plain pointer to this local object. It is cleared below before the
    // object goes, and the results wait in strings to be compared after that.
    host.context().clKankyoSet = &settings;
    TZBRiyosyaBListView byNumber;
    const QString numeric = listed(byNumber);
    // The care-level order breaks its ties by the ids as numbers too.
    add("9", "阿部", 0);
    TZBRiyosyaBListView byLevel;
    byLevel.CHyojiJyun->SetText(QStringLiteral("3"));
    const QString levelOrder = listed(byLevel);
    host.context().clKankyoSet = nullptr;
    EXPECT_EQ(numeric, QStringLiteral("1,2,10"));
    // 佐藤, 鈴木, then the two 阿部 by number: 9 before 10 (stored, "10***" would come first).
    EXPECT_EQ(levelOrder, QStringLiteral("1,2,9,10"));
}

TEST_P(RecipientListOrderTest, TheConsignmentMarkOfTheCareManagersChargeNarrowsTheList)
{
    add("1", "佐藤", 0);
    add("2", "鈴木", 0);
    add("3", "田中", 0);
    // Each text fills the first four columns: id, organisation, staff member and mark. The ids are
    // written as they are stored, filled up with asterisks to 15 characters.
    for (const char* row : {"'1**************', 1, 501, '2'", "'2**************', 1, 501, '1'",
                            "'3**************', 1, 777, '2'"})
        host.run(QStringLiteral("insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 委託有無, 開始日) "
                                "values (%1, to_date('2024/01/01', 'yyyy/mm/dd'))")
                     .arg(QString::fromUtf8(row)));
    TZBRiyosyaBListView consigned;
    consigned.CKikanCD->SetText(QStringLiteral("1"));
    consigned.CItakuUmu->SetText(QStringLiteral("2"));
    EXPECT_EQ(listed(consigned), QStringLiteral("1,3"));
    // Both conditions have to hold: the second recipient has staff member 501 but mark 1, the
    // third has mark 2 but staff member 777.
    TZBRiyosyaBListView ofStaff;
    ofStaff.CKikanCD->SetText(QStringLiteral("1"));
    ofStaff.CSienSenmonin->SetText(QStringLiteral("501"));
    ofStaff.CItakuUmu->SetText(QStringLiteral("2"));
    EXPECT_EQ(listed(ofStaff), QStringLiteral("1"));
}

// Whether a recipient is in use again is judged over the organisation's usages of every staff
// member, while the ended usage has to be the given one's.
TEST_P(RecipientListOrderTest, AnEndedUsageOfTheStaffMemberDoesNotListARecipientInUseAgainUnderAnother)
{
    add("1", "佐藤", 0);
    add("2", "鈴木", 0);
    // Both ended a usage in the staff member's charge; the first uses the organisation
    // again on the day under another staff member.
    const auto usage = [&](const char* id, int staff, const char* from, const char* to) {
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始年月日, 終了年月日) "
                                "values ('%1', 2, %2, to_date('%3', 'yyyy/mm/dd'), %4)")
                     .arg(QString::fromUtf8(id))
                     .arg(staff)
                     .arg(QString::fromUtf8(from),
                          to == nullptr ? QStringLiteral("null")
                                        : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromUtf8(to))));
    };
    usage("1**************", 501, "2023/01/01", "2023/12/31");
    usage("1**************", 777, "2024/01/01", nullptr);
    usage("2**************", 501, "2023/01/01", "2023/12/31");
    TZBRiyosyaBListView view;
    view.CRiyoJyokyo->SetText(QStringLiteral("2"));
    view.CKikanCD->SetText(QStringLiteral("2"));
    view.CTantosya->SetText(QStringLiteral("501"));
    EXPECT_EQ(listed(view), QStringLiteral("2"));
}

TEST_P(RecipientListOrderTest, TheUsagePeriodKeepsTheRecipientsWithAUsageOverlappingIt)
{
    for (const char* id : {"1", "2", "3", "4"})
        add(id, "佐藤", 0);
    // Unlike the helper in the test above, this one pads the id itself and takes an organisation
    // in place of a staff member.
    const auto usage = [&](const char* id, int kikan, const char* from, const char* to) {
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) "
                                "values ('%1', %2, to_date('%3', 'yyyy/mm/dd'), %4)")
                     .arg(QString::fromUtf8(id).leftJustified(15, QLatin1Char('*')))
                     .arg(kikan)
                     .arg(QString::fromUtf8(from),
                          to == nullptr ? QStringLiteral("null")
                                        : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromUtf8(to))));
    };
    // Ends on the period's first day; open from before it; begins after it; at another
    // organisation; begins on its last day and at another organisation too (listed once).
    usage("1", 2, "2024/01/01", "2024/04/01");
    usage("2", 2, "2023/01/01", nullptr);
    usage("3", 2, "2024/05/01", nullptr);
    usage("3", 3, "2024/04/10", nullptr);
    usage("4", 2, "2024/04/30", nullptr);
    usage("4", 3, "2024/04/01", nullptr);
    TZBRiyosyaBListView view;
    // No status is set, so the period alone decides: the first recipient is listed although its
    // use ended long before the 20 May that listed() sets. The third stays out because its April
    // usage is at organisation 3, and organisation and period must fit the same usage.
    view.CKikanCD->SetText(QStringLiteral("2"));
    view.CTaisyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    view.CTaisyoKikan->ToDate()->SetDate(ymd(2024, 4, 30));
    EXPECT_EQ(listed(view), QStringLiteral("1,2,4"));
}

TEST_P(RecipientListOrderTest, TheRoomUsageTakesThePlaceOfTheUsageHistory)
{
    // The room rows need tables beyond those the other tests use, so the schemas are loaded before
    // anything is inserted.
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.loadSchema(QStringLiteral("GROUPWARE_history"));
    add("1", "佐藤", 0);
    add("2", "鈴木", 0);
    // The first has a room at organisation 2 from April; the second only a usage.
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) "
                            "values (1, to_date('2024/04/01', 'yyyy/mm/dd'), 3, '1**************', 10, 1)"));
    // This row names no recipient. It shares 1, 1 April 2024 and 3 with the event row above, which
    // does.
    host.run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 居室ID, 開始日, 終了日) "
                            "values (1, to_date('2024/04/01', 'yyyy/mm/dd'), 3, 2, 101, to_date('2024/04/01', 'yyyy/mm/dd'), null)"));
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) "
                            "values ('2**************', 2, to_date('2024/01/01', 'yyyy/mm/dd'))"));
    // Both views ask for use on the day at organisation 2 and differ only in the room flag. With
    // it the second recipient's open usage does not count, and without it the first one's room
    // does not.
    TZBRiyosyaBListView rooms;
    rooms.CRiyoJyokyo->SetText(QStringLiteral("1"));
    rooms.CKikanCD->SetText(QStringLiteral("2"));
    rooms.CIsRoomRireki->SetValue(true);
    EXPECT_EQ(listed(rooms), QStringLiteral("1"));
    TZBRiyosyaBListView usage;
    usage.CRiyoJyokyo->SetText(QStringLiteral("1"));
    usage.CKikanCD->SetText(QStringLiteral("2"));
    EXPECT_EQ(listed(usage), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientListOrderTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
