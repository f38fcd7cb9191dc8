// The quarterly usage records of the short-stay programmes on a small office: the import
// from the monthly plans (added beside the stored days, or replacing one recipient's), the
// flags of each day by its own side's items, the registration carried over from the
// latest quarter, the record's save and delete, and the quarters of a fiscal year.
//
// Office 1, fiscal year 2024, quarter 1 (April to June 2024). Its entry: programme 1 care
// kind 51 (usage item 601, transport 602), preventive kind 61 (611, 612); programme 2 care
// kind 52 (usage 701), preventive kind 62 (711). Five recipients:
//   A: programme 1 care lines on 4/2 (usage, transport), 4/3 (usage), 5/10 (no item), a
//      preventive line on 4/4 (usage, transport), and a programme 2 line on 4/5;
//   B: a programme 1 line on 4/10 (usage, transport); registered in earlier quarters;
//   C: programme 1 lines only on 7/1, with status 1 on 4/11, and a programme 2 line 4/12;
//   D: a programme 2 line on 4/15 carrying the usage item and programme 1's transport item;
//   E: no plan line; one stored day and a registration row of the quarter.

#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// The five ids differ in their last digit, which is all that days() prints, so a new recipient
// needs a last digit of its own or its rows could not be told apart.
const QString A = QStringLiteral("100000000000001");
const QString B = QStringLiteral("100000000000002");
const QString C = QStringLiteral("100000000000003");
const QString D = QStringLiteral("100000000000004");
const QString E = QStringLiteral("100000000000005");

// Every TEST_P starts from the rows SetUp writes: one item entry, ten plan lines, three
// registrations and one stored day. The expected strings and counts below follow from those rows,
// so changing a seeded row means working through the tests again.
class JissekiKakuninhyoTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it is checked again
        // here; without the check the inserts would run for an engine that is not available.
        if (IsSkipped())
            return;
        for (const char* schema : {"BASIC", "HOMECARE", "CAREPLAN", "OPTIONS"})
            host.loadSchema(QString::fromLatin1(schema));
        // The entry applies from 2024/04/01, the first day of the quarter. It has a transport item
        // for each side of programme 1 but no such column for programme 2.
        run("insert into OPTIONS.ＳＳ算定項目マスタ (事業所ＣＤ, 履歴ＮＯ, 適用開始年月日, 介_木漏_社会資源種類, 介_木漏_利用算定項目, "
            "介_木漏_送迎算定項目, 介_夕凪_社会資源種類, 介_夕凪_利用算定項目, 予_木漏_社会資源種類, 予_木漏_利用算定項目, "
            "予_木漏_送迎算定項目, 予_夕凪_社会資源種類, 予_夕凪_利用算定項目) values (1, 1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), "
            "51, 601, 602, 52, 701, 61, 611, 612, 62, 711)");
        // Each row holds id, kana surname and kanji surname; the insert puts the third value
        // before the second. The kana order アオキ, イノウエ, オカダ gives the list positions of A, B and E
        // that the first test relies on.
        const char* names[][3] = {{"100000000000001", "アオキ", "青木"}, {"100000000000002", "イノウエ", "井上"},
                                  {"100000000000003", "ウエダ", "上田"}, {"100000000000004", "エンドウ", "遠藤"},
                                  {"100000000000005", "オカダ", "岡田"}};
        for (const auto& name : names)
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                    "values ('%1', '%3', '花子', '%2', 'ハナコ', '2')")
                         .arg(QString::fromUtf8(name[0]), QString::fromUtf8(name[1]), QString::fromUtf8(name[2])));
        plan(A, "2024/04/02", 320, 51, "2", {601, 602});
        plan(A, "2024/04/03", 320, 51, "2", {601});
        plan(A, "2024/05/10", 320, 51, "2", {});
        // The preventive line differs from the care lines in resource code, kind and items, so 4/4
        // comes out as stay and transport only if it is compared with 611 and 612, not 601 and
        // 602.
        plan(A, "2024/04/04", 1320, 61, "2", {611, 612});
        plan(A, "2024/04/05", 320, 52, "2", {701});
        plan(B, "2024/04/10", 320, 51, "2", {601, 602});
        // These three lines each fail a different condition of programme 1: the date lies after
        // June, the status is 1 instead of 2, and the kind is 52 instead of 51. Only the third can
        // be imported, and only by programme 2.
        plan(C, "2024/07/01", 320, 51, "2", {601});
        plan(C, "2024/04/11", 320, 51, "1", {601});
        plan(C, "2024/04/12", 320, 52, "2", {701});
        plan(D, "2024/04/15", 320, 52, "2", {701, 602});
        // B has two earlier quarters with different values in each column, so the carried-over
        // text shows which quarter it came from: 南区/B-1/3 for quarter 3 or 北区/B-7/5 for quarter 4.
        run("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証発行区, 登録証番号, 保険料, 登録日, "
            "介護保険利用単位数１) values (1, '1', 2023, 3, '100000000000002', '南区', 'B-1', '3', TO_DATE('2023/10/01', 'YYYY/MM/DD'), 50)");
        run("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証発行区, 登録証番号, 保険料, 登録日, "
            "介護保険利用単位数１) values (1, '1', 2023, 4, '100000000000002', '北区', 'B-7', '5', TO_DATE('2024/01/10', 'YYYY/MM/DD'), 100)");
        // E's row carries a card number no import could produce, so finding E-1 later shows that
        // the existing row was left in place.
        run("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証番号) "
            "values (1, '1', 2024, 1, '100000000000005', 'E-1')");
        // Service 2 with transport 1 prints as "21". E has no plan line, so this row appears in
        // the expected days of programme 1 until a test saves or deletes E's record.
        run("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, サービス利用区分, 送迎利用有無) "
            "values (1, '1', 2024, 1, '100000000000005', TO_DATE('2024/06/01', 'YYYY/MM/DD'), '2', '1')");
    }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const QString& sql) { return host.scalar(sql); }

    // A plan line of office 1 at 10:00 with its calculation items.
    void plan(const QString& id, const char* date, int sigen, int kind, const char* status, std::initializer_list<int> items)
    {
        // The date is built as an SQL expression and goes into the statements without quotes,
        // unlike the id and the status.
        const QString day = QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(QString::fromLatin1(date));
        host.run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "サービス機関ＣＤ, 事業所ＣＤ, 実施状況) values ('%1', %2, %3, %4, 1000, 0, 900, 1, '%5')")
                     .arg(id, day)
                     .arg(sigen)
                     .arg(kind)
                     .arg(QString::fromLatin1(status)));
        // An item row repeats the key of its line (id, date, resource, kind, start time, branch
        // number); an empty list leaves a line without items, as on 5/10.
        for (const int item : items)
            host.run(QStringLiteral("insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                    "開始時間枝番, データ区分, 算定項目ＣＤ) values ('%1', %2, %3, %4, 1000, 0, '2', %5)")
                         .arg(id, day)
                         .arg(sigen)
                         .arg(kind)
                         .arg(item));
    }

    // Unplanned actuals of organisation 900 (office 1): B on 5/20 with the usage item, D on
    // 5/21 without one; and one of organisation 901 (office 2) for A on 5/22.
    void unplanned()
    {
        run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (900, 320, 1)");
        run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (901, 320, 2)");
        // Each row holds id, date and organisation, while the insert takes the organisation before
        // the date, hence %3 ahead of %2. The 900 at the end of the values is the start time, not
        // the organisation.
        const char* lines[][3] = {{"100000000000002", "2024/05/20", "900"},
                                  {"100000000000004", "2024/05/21", "900"},
                                  {"100000000000001", "2024/05/22", "901"}};
        for (const auto& line : lines)
            host.run(QStringLiteral("insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                    "実施開始時間) values ('%1', %3, TO_DATE('%2', 'YYYY/MM/DD'), 320, 51, 900)")
                         .arg(QString::fromLatin1(line[0]), QString::fromLatin1(line[1]), QString::fromLatin1(line[2])));
        run("insert into HOMECARE.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施算定項目ＣＤ) "
            "values ('100000000000002', TO_DATE('2024/05/20', 'YYYY/MM/DD'), 320, 51, 900, 601)");
    }

    static void setQuarter(TZOJissekiKakuninhyo& set, int office, const char* programme)
    {
        // Office, programme, year and quarter together select the records of a set, so they have
        // to be filled in before LoadFromDB or ImportRiyoJisseki.
        set.CJigyosyoCD()->SetNumber(office);
        set.CJigyoKbn()->SetText(QString::fromLatin1(programme));
        set.CNendo()->SetNumber(2024);
        set.CSihankiKbn()->SetText(QStringLiteral("1"));
    }

    // Imports the quarter (for one recipient when given) and returns the count.
    int imported(TZOJissekiKakuninhyo& set, const char* programme, const QString& only = QString(), int office = 1)
    {
        setQuarter(set, office, programme);
        // An empty id imports all recipients and only adds missing days; a given id replaces that
        // recipient's days.
        set.CSelImportRiyosyaID()->SetText(only);
        // Starting at -1 makes an import that never sets the count differ from one that found
        // nothing and returned 0.
        int count = -1;
        // EXPECT is used because ASSERT needs a function returning void; after a failure the
        // caller still gets the count and goes on.
        EXPECT_TRUE(set.ImportRiyoJisseki(count));
        return count;
    }

    // The stored days of the programme as "recipient-digit mm/dd service transport", by
    // recipient and date.
    QString days(const char* programme)
    {
        db::Query select(host.database());
        // The query filters by programme only, not by office or quarter, so a row written under a
        // wrong office or quarter would show up in the result as well.
        select.setSql(QStringLiteral("select ＩＤ番号, 日付, サービス利用区分, 送迎利用有無 from OPTIONS.ＳＳ利用実績 "
                                     "where 事業区分 = '%1' order by ＩＤ番号, 日付")
                          .arg(QString::fromLatin1(programme)));
        select.open();
        QStringList rows;
        // Service comes first, then transport: service 1 is a stay with the usage item and 2 one
        // without it, transport 2 is a day with transport and 1 one without. A plan line with
        // items 601 and 602 therefore prints "12", and one without items "21".
        for (; !select.eof(); select.next())
            rows << select.field(0).asText().right(1) + QLatin1Char(' ')
                        + rtl::formatDateTime(u"mm/dd", select.field(1).asDateTime()) + QLatin1Char(' ')
                        + select.field(2).asText() + select.field(3).asText();
        return rows.join(QStringLiteral(", "));
    }

    QString registration(const QString& id, const char* columns)
    {
        // The columns text is pasted in as an SQL expression, so callers can pass counts or joined
        // columns. Neither office nor programme is in the condition, so the result is clear only
        // while a recipient has one row for the quarter.
        return scalar(QStringLiteral("select %1 from OPTIONS.ＳＳ利用者登録情報 where 年 = 2024 and 四半期区分 = 1 and ＩＤ番号 = '%2'")
                          .arg(QString::fromUtf8(columns), id));
    }
};

TEST_P(JissekiKakuninhyoTest, AnImportOfAllTakesEachDaysFlagsFromItsOwnSideAndAddsNothingTwice)
{
    TZOJissekiKakuninhyo set;
    // The count is of recipients with matching lines, not of days: A and B give 2 although five
    // days are written.
    EXPECT_EQ(imported(set, "1"), 2);
    EXPECT_EQ(days("1"), QStringLiteral("1 04/02 12, 1 04/03 11, 1 04/04 12, 1 05/10 21, 2 04/10 12, 5 06/01 21"));

    // The reloaded set: A, B and the stored E by kana name, with their counts.
    ASSERT_EQ(set.RiyoJissekiList()->Count(), 3);
    const TZORiyoJisseki* a = set.FindRiyoJisseki(A);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("青木 花子"));
    EXPECT_EQ(a->ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("アオキ ハナコ"));
    // A's days are 4/2, 4/3, 4/4 and 5/10, so a stay without the usage item counts too; transports
    // are 4/2 and 4/4. The programme 2 line of 4/5 is in neither number.
    EXPECT_EQ(a->V_RiyoNissu()->Number(), 4);
    EXPECT_EQ(a->V_SougeiKensu()->Number(), 2);
    // Positions start at 0, so E is third, after A and B. E is listed because of its stored day,
    // although the import found no line for it.
    EXPECT_EQ(set.RiyoJisseki(2)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), E);
    EXPECT_EQ(set.FindRiyoJisseki(C), nullptr);

    // The user's change of a stored day stays through a second import, which adds no row.
    run("update OPTIONS.ＳＳ利用実績 set サービス利用区分 = '2' where ＩＤ番号 = '100000000000001' "
        "and 日付 = TO_DATE('2024/04/03', 'YYYY/MM/DD')");
    TZOJissekiKakuninhyo again;
    // The count is 2 again although no row is added, so it cannot be used as a number of new rows.
    EXPECT_EQ(imported(again, "1"), 2);
    EXPECT_EQ(days("1"), QStringLiteral("1 04/02 12, 1 04/03 21, 1 04/04 12, 1 05/10 21, 2 04/10 12, 5 06/01 21"));

    // Month counts of the set over every recipient: April, May, June.
    EXPECT_EQ(again.GetServiceRiyoKensu(QStringLiteral("1"), QStringLiteral("1")), 3);
    EXPECT_EQ(again.GetServiceRiyoKensu(QStringLiteral("1"), QStringLiteral("2")), 1);
    EXPECT_EQ(again.GetServiceRiyoKensu(QStringLiteral("2"), QStringLiteral("2")), 1);
    EXPECT_EQ(again.GetServiceRiyoKensu(QStringLiteral("3"), QStringLiteral("2")), 1);
    // April's transports are 4/2 and 4/4 of A and 4/10 of B; May's only day, 5/10, has none.
    EXPECT_EQ(again.GetSougeiKensu(QStringLiteral("1")), 3);
    EXPECT_EQ(again.GetSougeiKensu(QStringLiteral("2")), 0);
}

TEST_P(JissekiKakuninhyoTest, ANewQuartersRegistrationCopiesTheLatestCardAndStageButNotTheDate)
{
    TZOJissekiKakuninhyo set;
    imported(set, "1");
    EXPECT_EQ(registration(B, "登録証発行区 || '/' || 登録証番号 || '/' || 保険料"), QStringLiteral("北区/B-7/5"));
    // count(column) skips nulls, so a sum of 0 means that both the date and the units are null in
    // the new row, although quarter 4 of 2023 held 2024/01/10 and 100.
    EXPECT_EQ(registration(B, "count(登録日) + count(介護保険利用単位数１)"), QStringLiteral("0"));
    // A has no earlier quarter to copy from but still gets a row, with the card number null. C has
    // no imported day and so gets no row.
    EXPECT_EQ(registration(A, "count(*)"), QStringLiteral("1"));
    EXPECT_EQ(registration(A, "count(登録証番号)"), QStringLiteral("0"));
    EXPECT_EQ(registration(E, "登録証番号"), QStringLiteral("E-1"));
    EXPECT_EQ(registration(C, "count(*)"), QStringLiteral("0"));
}

TEST_P(JissekiKakuninhyoTest, AReimportReplacesOnlyThatRecipientsDaysAndOneWithoutLinesIsLeftAlone)
{
    TZOJissekiKakuninhyo set;
    imported(set, "1");
    // One day of A and one of B are changed, so the reimport of A must undo the first and leave
    // the second.
    run("update OPTIONS.ＳＳ利用実績 set サービス利用区分 = '2' where 日付 in (TO_DATE('2024/04/03', 'YYYY/MM/DD'), "
        "TO_DATE('2024/04/10', 'YYYY/MM/DD'))");
    // No plan line stands behind 6/20. It has to disappear on reimport, which shows that A's days
    // are deleted first and not merely overwritten by date.
    run("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, サービス利用区分, 送迎利用有無) "
        "values (1, '1', 2024, 1, '100000000000001', TO_DATE('2024/06/20', 'YYYY/MM/DD'), '1', '1')");

    TZOJissekiKakuninhyo reimport;
    EXPECT_EQ(imported(reimport, "1", A), 1);
    // A's 4/3 is back to 11 and 6/20 is gone, while B's 4/10 keeps the changed 22.
    EXPECT_EQ(days("1"), QStringLiteral("1 04/02 12, 1 04/03 11, 1 04/04 12, 1 05/10 21, 2 04/10 22, 5 06/01 21"));

    TZOJissekiKakuninhyo none;
    // With no line for E the import returns 0 before anything is removed; deleting first would
    // lose the day entered for 6/1.
    EXPECT_EQ(imported(none, "1", E), 0);
    EXPECT_EQ(days("1"), QStringLiteral("1 04/02 12, 1 04/03 11, 1 04/04 12, 1 05/10 21, 2 04/10 22, 5 06/01 21"));
    EXPECT_EQ(registration(E, "登録証番号"), QStringLiteral("E-1"));
}

TEST_P(JissekiKakuninhyoTest, ProgrammeTwoTakesItsOwnKindsAndNeverMarksTransport)
{
    TZOJissekiKakuninhyo set;
    EXPECT_EQ(imported(set, "2"), 3);
    // D's line carries 701 and programme 1's transport item 602, yet 4/15 prints 11: the stay
    // matches and 602 means nothing to programme 2.
    EXPECT_EQ(days("2"), QStringLiteral("1 04/05 11, 3 04/12 11, 4 04/15 11"));
    EXPECT_EQ(days("1"), QStringLiteral("5 06/01 21"));
}

TEST_P(JissekiKakuninhyoTest, AnOfficeWithoutAnEntryForTheQuarterImportsNothing)
{
    // All plan lines move to office 2, so it does have lines in the quarter. Only the entry, which
    // now starts on 7/1, a day after the quarter ends, keeps them from being imported.
    run("update HOMECARE.月間利用計画 set 事業所ＣＤ = 2");
    run("update OPTIONS.ＳＳ算定項目マスタ set 事業所ＣＤ = 2, 適用開始年月日 = TO_DATE('2024/07/01', 'YYYY/MM/DD')");
    TZOJissekiKakuninhyo set;
    EXPECT_EQ(imported(set, "1", QString(), 2), 0);
    EXPECT_TRUE(set.Codes().kaigoKomorebiSigen.isEmpty());
    // The counts are limited to office 2 because E's stored day and registration belong to office
    // 1.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ利用実績 where 事業所ＣＤ = 2")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ利用者登録情報 where 事業所ＣＤ = 2")), QStringLiteral("0"));

    // Without an office nothing is loaded or imported.
    TZOJissekiKakuninhyo noOffice;
    noOffice.CJigyoKbn()->SetText(QStringLiteral("1"));
    noOffice.CNendo()->SetNumber(2024);
    noOffice.CSihankiKbn()->SetText(QStringLiteral("1"));
    EXPECT_FALSE(noOffice.LoadFromDB());
    // The refused import must also reset the count, so -1 has to become 0 even though the call
    // returns false.
    int count = -1;
    EXPECT_FALSE(noOffice.ImportRiyoJisseki(count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ利用実績")), QStringLiteral("1"));
}

// An item the entry leaves unset matches no line: a line without items is neither a stay at
// the basic rate nor a transport day because the entry's item is empty too.
TEST_P(JissekiKakuninhyoTest, AnUnsetItemOfTheEntryMatchesNoLine)
{
    // The first member is the assignment part of an update statement, the second the text expected
    // from days().
    struct Case {
        const char* unset;
        const char* expected;
    };
    // The preventive 4/4 stays 12 in all three cases, since only the care side's items are
    // cleared. The line without items on 5/10 stays 21; an empty item matching an unset one would
    // turn it into 22, 11 or 12.
    const Case cases[] = {
        {"介_木漏_送迎算定項目 = null", "1 04/02 11, 1 04/03 11, 1 04/04 12, 1 05/10 21, 2 04/10 11, 5 06/01 21"},
        {"介_木漏_利用算定項目 = null", "1 04/02 22, 1 04/03 21, 1 04/04 12, 1 05/10 21, 2 04/10 22, 5 06/01 21"},
        {"介_木漏_送迎算定項目 = null, 介_木漏_利用算定項目 = null",
         "1 04/02 21, 1 04/03 21, 1 04/04 12, 1 05/10 21, 2 04/10 21, 5 06/01 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unset);
        // Both items are restored first so that a case does not inherit what the one before it
        // cleared.
        run("update OPTIONS.ＳＳ算定項目マスタ set 介_木漏_送迎算定項目 = 602, 介_木漏_利用算定項目 = 601");
        host.run(QStringLiteral("update OPTIONS.ＳＳ算定項目マスタ set %1").arg(QString::fromUtf8(c.unset)));
        // An import of all keeps days that are already stored, so the flags of the previous case
        // would remain if these rows were not deleted.
        run("delete from OPTIONS.ＳＳ利用実績 where ＩＤ番号 <> '100000000000005'");
        TZOJissekiKakuninhyo set;
        EXPECT_EQ(imported(set, "1"), 2);
        EXPECT_EQ(days("1"), QString::fromUtf8(c.expected));
    }
}

TEST_P(JissekiKakuninhyoTest, AHomeCareInstallationAddsTheUnplannedActualsOfTheOfficesOrganisations)
{
    unplanned();
    TZOJissekiKakuninhyo set;
    // D now counts as a third recipient through 5/21. Without an item row that day prints 21, B's
    // 5/20 with item 601 prints 11, and A's 5/22 is left out because organisation 901 belongs to
    // office 2.
    EXPECT_EQ(imported(set, "1"), 3);
    EXPECT_EQ(days("1"), QStringLiteral("1 04/02 12, 1 04/03 11, 1 04/04 12, 1 05/10 21, 2 04/10 12, 2 05/20 11, "
                                        "4 05/21 21, 5 06/01 21"));
}

TEST_P(JissekiKakuninhyoTest, ACarePlanInstallationReadsTheCarePlanTables)
{
    unplanned();
    // select * needs both tables to have the same columns in the same order. Only B is copied, so
    // any day of A in the result would have come from the home care table.
    run("insert into CAREPLAN.月間利用計画 select * from HOMECARE.月間利用計画 where ＩＤ番号 = '100000000000002'");
    // Only item 601 is copied, so 4/10 must print 11; a 12 would mean that the items were still
    // read from the home care table, where 602 is present.
    run("insert into CAREPLAN.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ) "
        "select ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, データ区分, 算定項目ＣＤ "
        "from HOMECARE.月間利用計画算定項目 where ＩＤ番号 = '100000000000002' and 算定項目ＣＤ = 601");
    // The system kind is set before the set is created and imports. With it the unplanned 5/20 of
    // B is not imported either, though unplanned() has stored it.
    host.context().inSystemKind = 1;
    TZOJissekiKakuninhyo set;
    EXPECT_EQ(imported(set, "1"), 1);
    EXPECT_EQ(days("1"), QStringLiteral("2 04/10 11, 5 06/01 21"));
}

TEST_P(JissekiKakuninhyoTest, AFailedImportKeepsTheRowsWrittenBeforeTheError)
{
    // The statements of a whole import, then each one made to fail on the bare tables.
    qint64 statements = 0;
    {
        // The limit is far beyond what the import runs, so this injector only counts statements.
        // The inner block ends it before the loop creates its own.
        db::testing::FaultInjector counter(host.database(), 1000000);
        TZOJissekiKakuninhyo set;
        imported(set, "1");
        statements = counter.statementsSeen();
    }
    const QString complete = days("1");
    bool keptSome = false;
    for (qint64 failing = 1; failing <= statements; ++failing) {
        // The cleanup comes before the injector is created, so it is neither counted nor made to
        // fail. B's rows of 2023 stay, as each run needs them for the carry-over.
        run("delete from OPTIONS.ＳＳ利用実績 where ＩＤ番号 <> '100000000000005'");
        run("delete from OPTIONS.ＳＳ利用者登録情報 where 年 = 2024 and ＩＤ番号 <> '100000000000005'");
        db::testing::FaultInjector fault(host.database(), failing);
        TZOJissekiKakuninhyo set;
        setQuarter(set, 1, "1");
        int count = 0;
        const bool done = set.ImportRiyoJisseki(count);
        // The import must return false exactly when a statement failed; an error that is swallowed
        // and a failure without a fault both break this.
        EXPECT_NE(done, fault.fired()) << "statement " << failing;
        const QString stored = days("1");
        // Each row left behind must also occur in the full result, so a stopped import may lack
        // days but may not leave one with different flags.
        for (const QString& row : stored.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            EXPECT_TRUE(complete.contains(row)) << qPrintable(row);
        if (fault.fired() && stored != QStringLiteral("5 06/01 21"))
            keptSome = true;
    }
    // At least one failing position must leave more than E's own day. If the import were wrapped
    // in a transaction, each failure would go back to that single day and this would fail.
    EXPECT_TRUE(keptSome);
}

TEST_P(JissekiKakuninhyoTest, ARecordSavesOnlyItsDaysWithAStayOrTransportAndItsRegistrationAtomically)
{
    TZORiyoJisseki record;
    record.JigyosyoCD()->SetNumber(1);
    record.JigyoKbn()->SetText(QStringLiteral("1"));
    record.Nendo()->SetNumber(2024);
    record.SihankiKbn()->SetText(QStringLiteral("1"));
    record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(E);
    // Office, programme, year, quarter and recipient must all be set before loading, since they
    // identify both the day rows and the registration row.
    ASSERT_TRUE(record.LoadFromDB());
    ASSERT_EQ(record.RiyoSougeiDataList()->Count(), 1);
    EXPECT_EQ(record.RiyosyaTourokuInfo()->TourokusyouNo()->Text(), QStringLiteral("E-1"));

    // Adds a day of June 2024 to the list in memory only; nothing reaches the database until
    // SaveToDB.
    const auto add = [&](int d, const char* service, const char* transport) {
        auto* day = static_cast<TZORiyoSougeiData*>(record.RiyoSougeiDataList()->ZXAdd());
        day->ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 6, d));
        day->ServiceRiyoKbn()->SetText(QString::fromLatin1(service));
        day->SougeiRiyoUmu()->SetText(QString::fromLatin1(transport));
    };
    add(2, "", "2"); // transport without a stay: stored
    add(3, "", "1"); // neither: not stored
    add(4, "1", "1");
    record.RiyosyaTourokuInfo()->TourokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    // The units are set on the record itself but are stored in the registration row, where they
    // are read back below.
    record.KaigoRiyoTani2()->SetNumber(1234);
    // The save is run inside a transaction, unlike the import, so a failure part way must leave
    // neither days nor registration changed.
    EXPECT_GE(db::testing::expectAtomic(host.database(),
                                        [&] { return db::testing::inTransaction(host.database(), [&] { return record.SaveToDB(); }); }),
              5);
    // 6/2 prints a single 2 because its service is empty and only the transport flag is left. 6/3
    // is missing, as it has neither a stay nor transport.
    EXPECT_EQ(days("1"), QStringLiteral("5 06/01 21, 5 06/02 2, 5 06/04 11"));
    EXPECT_EQ(registration(E, "介護保険利用単位数２"), QStringLiteral("1234"));
    // The set counts the stays (6/1, 6/4) and the transports (6/2) of the stored days.
    {
        TZOJissekiKakuninhyo set;
        setQuarter(set, 1, "1");
        ASSERT_TRUE(set.LoadFromDB());
        const TZORiyoJisseki* e = set.FindRiyoJisseki(E);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->V_RiyoNissu()->Number(), 2);
        EXPECT_EQ(e->V_SougeiKensu()->Number(), 1);
    }

    int service = 0;
    int transport = 0;
    add(4, "2", "2"); // the same date again right after: not counted twice
    // Any date of the month will do; 6/15 is not a stored day. The list in memory now holds 6/4
    // twice, and counting both would give 3 stays and 2 transports.
    record.GetMonthKensu(rtl::encodeDate(2024, 6, 15), service, transport);
    EXPECT_EQ(service, 2);
    EXPECT_EQ(transport, 1);

    // Every day cleared: no day row, the registration row still.
    record.RiyoSougeiDataList()->Clear();
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return record.SaveToDB(); }));
    EXPECT_EQ(days("1"), QString());
    EXPECT_EQ(registration(E, "登録証番号"), QStringLiteral("E-1"));

    EXPECT_GE(db::testing::expectAtomic(host.database(),
                                        [&] { return db::testing::inTransaction(host.database(), [&] { return record.DeleteDB(); }); }),
              2);
    EXPECT_EQ(registration(E, "count(*)"), QStringLiteral("0"));
}

// A plain TEST, as these functions need no database and so run once, not per engine.
TEST(ShortStayQuarter, TheQuartersOfAFiscalYearStartInApril)
{
    struct Case {
        const char* quarter;
        const char* year;
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"1", "2014", "2014/04/01", "2014/06/30"}, {"2", "2014", "2014/07/01", "2014/09/30"},
                          {"3", "2014", "2014/10/01", "2014/12/31"}, {"4", "2014", "2015/01/01", "2015/03/31"},
                          {"5", "2014", "", ""},                     {"4", "", "", ""}};
    for (const Case& c : cases) {
        // Both texts start as "x" to show that an unknown quarter or an empty year clears them and
        // does not just leave them alone.
        QString from = QStringLiteral("x");
        QString to = QStringLiteral("x");
        GetSihankiKikanText(QString::fromLatin1(c.quarter), QString::fromLatin1(c.year), from, to);
        EXPECT_EQ(from, QString::fromLatin1(c.from)) << c.quarter << "/" << c.year;
        EXPECT_EQ(to, QString::fromLatin1(c.to)) << c.quarter << "/" << c.year;
    }
    TZXDateRange kept;
    kept.FrDate()->SetDate(rtl::encodeDate(2020, 1, 1));
    // Unlike the text version, an unknown quarter leaves the range as it was, so a caller keeps
    // its earlier dates and is not handed an empty range.
    GetSihankiKikan(QStringLiteral("0"), QStringLiteral("2014"), kept);
    EXPECT_EQ(kept.FrDate()->Date(), rtl::encodeDate(2020, 1, 1));

    // The first and last month of each quarter are checked: January to March give 4, and April
    // starts again at 1.
    const std::pair<int, int> months[] = {{1, 4}, {3, 4}, {4, 1}, {6, 1}, {7, 2}, {9, 2}, {10, 3}, {12, 3}};
    for (const auto& [month, quarter] : months)
        EXPECT_EQ(GetSihankiKbn(rtl::encodeDate(2015, month, 10)), quarter) << month;
    // Each check turns true from its own year on: 2014 already passes the first but not the
    // second, which begins with 2015.
    EXPECT_FALSE(IsH26Youshiki(2013));
    EXPECT_TRUE(IsH26Youshiki(2014));
    EXPECT_FALSE(IsH27Youshiki(2014));
    EXPECT_TRUE(IsH27Youshiki(2015));
}

// Runs every TEST_P above once for each engine that testEngines() supplies.
INSTANTIATE_TEST_SUITE_P(Engines, JissekiKakuninhyoTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
