// The recipients of an organisation in June 2024 with their history entries: a table of
// filters with the entries each lists, in the order it lists them.
//
//   0000001 山田 花子 (ﾔﾏﾀﾞ, female, area 01): uses 2 from April; in hospital 10-20 June; staff
//           501 in charge at 2 from April; care level 4 (class 1).
//   0000002 青木 一郎 (ｱｵｷ, male, area 02): used 2 until 15 June; a night away at organisation 3;
//           care level 9 (class 2).
//   0000005 近藤 (ｺﾝﾄﾞｳ, male): uses 2 from May with staff 501 on the usage; no entries, no
//           certification.
//   0000003 used 2 until March, 0000004 uses 3 only: never listed.
//
// With the integrated system's views, further below, the same recipients in operation
// projects.

#include "framework/business/recipients/ZBRiyosyaRireki.h"
#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recipientstest;

// One row of the tables below. The setter changes a view that has already been aimed at the
// organisation and the month, so it states only what is special about the case.
struct HistoryCase {
    const char* name;
    std::function<void(TZBRiyosyaRirekiView&)> set;
    // A recipient who is listed without an entry has nothing after the colon, as in "0000005:". An
    // empty string means that nobody is listed.
    const char* expected;  // "id:kind" of each entry in list order, comma separated
};

// Runs a table of cases on each engine: the parameter pairs the engine with a case, and the engine
// part goes to RecipientHost. The data is written again for each test, so no case depends on
// another.
class RecipientHistoryTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, HistoryCase>> {
protected:
    void SetUp() override
    {
        RecipientHost::SetUp();
        // The base has already decided whether this engine is available. Without this check the
        // inserts would run against a database that was not set up.
        if (IsSkipped())
            return;
        // The ids are stored as seven digits followed by eight asterisks, and each statement has
        // to repeat them in exactly this form to refer to the same person. listed() cuts them back
        // to the digits.
        const char* statements[] = {
            "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別, 地域ＣＤ) values "
            "('0000001********', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ', '2', '01')",
            "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別, 地域ＣＤ) values "
            "('0000002********', '青木', '一郎', 'ｱｵｷ', 'ｲﾁﾛｳ', '1', '02')",
            "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) values "
            "('0000003********', '佐藤', '', 'ｻﾄｳ', '', '1')",
            "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) values "
            "('0000004********', '田中', '', 'ﾀﾅｶ', '', '2')",
            "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) values "
            "('0000005********', '近藤', '', 'ｺﾝﾄﾞｳ', '', '1')",
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
            "('0000001********', 2, to_date('2024/04/01', 'yyyy/mm/dd'), null)",
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
            "('0000002********', 2, to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2024/06/15', 'yyyy/mm/dd'))",
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
            "('0000003********', 2, to_date('2023/04/01', 'yyyy/mm/dd'), to_date('2024/03/31', 'yyyy/mm/dd'))",
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
            "('0000004********', 3, to_date('2024/04/01', 'yyyy/mm/dd'), null)",
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 職員ＣＤ) values "
            "('0000005********', 2, to_date('2024/05/01', 'yyyy/mm/dd'), null, 501)",
            "insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 退院日) values "
            "('0000001********', to_date('2024/06/10', 'yyyy/mm/dd'), to_date('2024/06/20', 'yyyy/mm/dd'))",
            // A stay that ended in May is outside the period.
            "insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 退院日) values "
            "('0000001********', to_date('2024/05/01', 'yyyy/mm/dd'), to_date('2024/05/31', 'yyyy/mm/dd'))",
            "insert into BASIC.S職員担当利用者 (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日) values "
            "('0000001********', 2, 501, to_date('2024/04/01', 'yyyy/mm/dd'))",
            "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 帰所日, 外泊外出区分) values "
            "('0000002********', 3, to_date('2024/06/05', 'yyyy/mm/dd'), to_date('2024/06/06', 'yyyy/mm/dd'), '1')",
            "insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了) "
            "values ('0000001********', 1, to_date('2024/03/20', 'yyyy/mm/dd'), 1, 4, to_date('2024/04/01', 'yyyy/mm/dd'), "
            "to_date('2026/03/31', 'yyyy/mm/dd'))",
            "insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了) "
            "values ('0000002********', 1, to_date('2023/12/20', 'yyyy/mm/dd'), 1, 9, to_date('2024/01/01', 'yyyy/mm/dd'), "
            "to_date('2025/12/31', 'yyyy/mm/dd'))",
        };
        // The table and column names are Japanese, so the literals are read as UTF-8. They run in
        // the order written.
        for (const char* sql : statements)
            host.run(QString::fromUtf8(sql));
    }

    // Sets the common starting point: organisation 2, the month of June 2024 and its last day as
    // the date for the benefit class. The expected lists of the tables hold for these values only,
    // and it has to be called before the setter of a case, which may override them.
    static void aim(TZBRiyosyaRirekiView& view)
    {
        view.ZXOpenKey()->ZXKikanID()->SetKikanID(2);
        view.ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(ymd(2024, 6, 1));
        view.ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(ymd(2024, 6, 30));
        view.CHokenKyufuKbn_KijyunDate->SetDate(ymd(2024, 6, 30));
    }

    // Reduces the loaded list to one string, which checks the recipients, the kinds and the order
    // in a single comparison. A hospital stay of 山田 becomes "0000001:010".
    static QString listed(const TZBRiyosyaRirekiView& view)
    {
        QStringList rows;
        for (int i = 0; i < view.RiyosyaRirekiList->Count(); ++i) {
            const TZBRiyosyaRireki& entry = *view.Rireki(i);
            rows << entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().left(7) + QLatin1Char(':') + entry.RirekiKbn->Text();
        }
        return rows.join(QLatin1Char(','));
    }
};

TEST_P(RecipientHistoryTest, ListsTheEntriesTheFiltersSelect)
{
    const HistoryCase& c = std::get<1>(GetParam());
    TZBRiyosyaRirekiView view;
    aim(view);
    c.set(view);
    // Stops the test here if the load fails, since the checks on the entries would say nothing
    // then. The empty message list below makes sure that no problem was reported along with the
    // success.
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(listed(view), QString::fromUtf8(c.expected));
    // Whatever the filter, an entry carries its recipient, period and charge.
    for (int i = 0; i < view.RiyosyaRirekiList->Count(); ++i) {
        const TZBRiyosyaRireki& entry = *view.Rireki(i);
        const TZXDateRange& period = *entry.ZXTimePattern()->Period();
        EXPECT_EQ(entry.ZXTimePattern()->PatternKbn, 3);
        if (entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().startsWith(QLatin1String("0000001"))) {
            EXPECT_EQ(entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
        }
        // 山田 also has a stay from 1 to 31 May. The dates show that the entry listed is the one in
        // June and not that earlier one.
        if (entry.RirekiKbn->Text() == QLatin1String("010")) {
            EXPECT_EQ(entry.RirekiKbnName->Text(), QStringLiteral("入院"));
            EXPECT_EQ(period.FrDate()->Date(), ymd(2024, 6, 10));
            EXPECT_EQ(period.ToDate()->Date(), ymd(2024, 6, 20));
        } else if (entry.RirekiKbn->Text() == QLatin1String("015")) {
            EXPECT_EQ(entry.CM_SyokuinCD->Number(), 501);
            EXPECT_EQ(entry.CM_KikanCD->Number(), 2);
            // The charge keeps its own start of 1 April, although the view was aimed at the time
            // from 1 June. It has no end, so the period stays open.
            EXPECT_EQ(entry.CM_FrDate->Date(), ymd(2024, 4, 1));
            EXPECT_TRUE(period.ToDate()->IsNull());
        } else {
            // What remains must be a recipient without an entry. An entry of another kind, such as
            // a night away, would fail here, which is right for this table because none of its
            // cases expects one.
            EXPECT_TRUE(entry.RirekiKbn->IsNull());
        }
        // Filtering by benefit class needs the care level of each recipient, so with that filter
        // on, the entries listed must carry one.
        if (!view.CHokenKyufuKbn->IsNull()) {
            EXPECT_FALSE(entry.CurYokaigoKbn->IsNull());
        }
    }
}

// Without another order the recipients follow their reading, ｱｵｷ, ｺﾝﾄﾞｳ, ﾔﾏﾀﾞ, which puts 0000002
// before 0000005 and 0000001 last. The entries of one recipient follow by kind, 010 before 015.
const HistoryCase kCases[] = {
    // 青木's only entry belongs to another organisation: the row is left out, and with it 青木.
    {"Everyone", [](TZBRiyosyaRirekiView&) {}, "0000005:,0000001:010,0000001:015"},
    {"OneKind", [](TZBRiyosyaRirekiView& v) { v.CRirekiKbn->SetText(QStringLiteral("010")); },
     "0000002:,0000005:,0000001:010"},
    {"OnlyWithTheKind",
     [](TZBRiyosyaRirekiView& v) {
         v.CRirekiKbn->SetText(QStringLiteral("010"));
         // With 1 only recipients who have an entry of the kind remain. Together with the next
         // case, which uses 2, this splits the list of OneKind in two: 山田 here, 青木 and 近藤 there.
         v.CGaitoUmu->SetText(QStringLiteral("1"));
     },
     "0000001:010"},
    {"OnlyWithoutTheKind",
     [](TZBRiyosyaRirekiView& v) {
         v.CRirekiKbn->SetText(QStringLiteral("010"));
         // The recipients that remain have no entry of the kind, so they are listed with nothing
         // after the colon.
         v.CGaitoUmu->SetText(QStringLiteral("2"));
     },
     "0000002:,0000005:"},
    {"TwoKinds", [](TZBRiyosyaRirekiView& v) { v.CRirekiKbn->SetText(QStringLiteral("015,020")); },
     "0000005:,0000001:015"},
    {"Sex", [](TZBRiyosyaRirekiView& v) { v.CSeibetu->SetText(QStringLiteral("2")); }, "0000001:010,0000001:015"},
    {"Area", [](TZBRiyosyaRirekiView& v) { v.CTikiCD->SetText(QStringLiteral("01")); }, "0000001:010,0000001:015"},
    {"StaffOfTheUsage", [](TZBRiyosyaRirekiView& v) { v.CTantoCD->SetNumber(501); }, "0000005:"},
    {"StaffAndSex",
     [](TZBRiyosyaRirekiView& v) {
         // This filter looks at the staff member on the usage itself, which only 近藤 has. 山田 is
         // linked to 501 by a separate charge record, which the filter CSienSenmoninCD finds
         // instead. As 近藤 is male, asking for women as well leaves nobody.
         v.CTantoCD->SetNumber(501);
         v.CSeibetu->SetText(QStringLiteral("2"));
     },
     ""},
    {"CareManager", [](TZBRiyosyaRirekiView& v) { v.CSienSenmoninCD->SetNumber(501); }, "0000001:010,0000001:015"},
    {"ReadingPrefix", [](TZBRiyosyaRirekiView& v) { v.CRiyosyaKanaLike->SetText(QStringLiteral("ﾔﾏﾀﾞﾊ")); },
     "0000001:010,0000001:015"},
    {"ReadingWildcardIsLiteral", [](TZBRiyosyaRirekiView& v) { v.CRiyosyaKanaLike->SetText(QStringLiteral("%")); }, ""},
    {"IdPrefix", [](TZBRiyosyaRirekiView& v) { v.CRiyosyaIDLike->SetText(QStringLiteral("0000005")); }, "0000005:"},
    {"OneRecipient",
     [](TZBRiyosyaRirekiView& v) { v.CRiyosyaID->SetRiyosyaID(QStringLiteral("0000001")); },
     "0000001:010,0000001:015"},
    {"ByIdFirst", [](TZBRiyosyaRirekiView& v) { v.CHyojiJyun->SetText(QStringLiteral("2")); },
     "0000001:010,0000001:015,0000005:"},
    // Class 1 keeps the certified care levels; 近藤 has no certification.
    {"BenefitClass1", [](TZBRiyosyaRirekiView& v) { v.CHokenKyufuKbn->SetText(QStringLiteral("1")); },
     "0000001:010,0000001:015"},
    {"BenefitClass2",
     [](TZBRiyosyaRirekiView& v) {
         // The kind is needed for 青木 to appear at all. Without it his night away at organisation 3
         // would take him off the list, as in the first case. His care level 9 is the one in class
         // 2, so 山田 with level 4 drops out.
         v.CRirekiKbn->SetText(QStringLiteral("010"));
         v.CHokenKyufuKbn->SetText(QStringLiteral("2"));
     },
     "0000002:"},
};

// Combines each case with each engine. The name of the case becomes part of the test name, so it
// has to be unique in its table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Filters, RecipientHistoryTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         db::testing::engineAndCaseName<HistoryCase>([](const auto& info) { return info.param.name; }));

// A failed read of the care levels leaves the entries read before it, unfiltered, with
// the failure told.
class HistoryReadFailureTest : public RecipientHistoryTest {};

// Loads three times: once without a filter for the list to compare with, once with the benefit
// class to find out which statement reads the care levels, and once more with that statement
// failing.
TEST_P(HistoryReadFailureTest, AFailedCareLevelReadLeavesTheEntriesRead)
{
    TZBRiyosyaRirekiView all;
    aim(all);
    ASSERT_TRUE(all.LoadFromDB());
    // This is the full list, in which 近藤 appears. The benefit class used below would remove him,
    // so the two outcomes can be told apart.
    const QString everyEntry = listed(all);
    ASSERT_FALSE(everyEntry.isEmpty());

    TZBRiyosyaRirekiView view;
    aim(view);
    // Benefit class 1 makes the view read the care levels, which is the read that is to fail.
    view.CHokenKyufuKbn->SetText(QStringLiteral("1"));
    QStringList statements;
    // Records the statements in the order they run. Their position in this list is what the
    // injector is given later.
    host.database().setStatementHook([&](const QString& sql) { statements << sql; });
    ASSERT_TRUE(view.LoadFromDB());
    // The hook writes to a local list by reference, so it is taken off as soon as the statements
    // are known. The failing load is then not recorded either.
    host.database().setStatementHook({});
    qint64 careLevels = 0;
    for (qsizetype index = 0; index < statements.size(); ++index) {
        // The care level column identifies the statement. Later matches overwrite earlier ones, so
        // the last one counts, and the position starts at 1: a match at index 4 gives 5. Zero is
        // left to mean that no statement matched, which the assertion below rejects.
        if (statements[index].contains(QStringLiteral("二次要介護区分ＣＤ")))
            careLevels = index + 1;
    }
    ASSERT_GT(careLevels, 0);

    // Clears what the earlier loads may have left, so that a message found afterwards belongs to
    // the failing one.
    host.messages().clear();
    {
        // The position fits because the same view repeats the same load with the same filters. The
        // block ends the life of the injector before the results are looked at.
        db::testing::FaultInjector failing(host.database(), careLevels);
        // The answer of the load is left open here. What is tested is the message and the entries
        // that remain.
        view.LoadFromDB();
        // Proves that the planned statement was reached. Otherwise the checks below would be
        // judging an ordinary load.
        EXPECT_TRUE(failing.fired());
    }
    EXPECT_FALSE(host.messages().messages().empty());
    // The list still has 近藤 in it, so the filter was not applied to part of the data, and the
    // entries read earlier were not thrown away.
    EXPECT_EQ(listed(view), everyEntry);
}

// The range holds just the first case, which gives one run for each engine. The test body does not
// look at the case, which serves only to fill the parameter and the test name.
INSTANTIATE_TEST_SUITE_P(Failure, HistoryReadFailureTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases, kCases + 1)),
                         db::testing::engineAndCaseName<HistoryCase>([](const auto& info) { return info.param.name; }));

// ---------------------------------------------------------------- the integrated system
//
// The same recipients with the operation group 1, whose project 10 is the open key's:
//   0000001: care manager 501 of organisation 2 in project 10; a night away at 2 from 5 to
//            7 June, entered in project 10; room 101 (群 "1階") of project 10 from April;
//            the usage of kind 1.
//   0000005: care manager 502 of organisation 2 in project 11; a night away at 2 on 12-13
//            June, entered in project 11; room 201 of project 11 (no room row) from May.
//   0000002: a room until March only; its night away at 3 was never entered as a movement.

class IntegratedHistoryTest : public RecipientHistoryTest {
protected:
    // Adds to the data of the base class instead of replacing it, so the hospital stay of 山田 and
    // the usages of the first table are present here as well. The tests of the base class are not
    // run again for this one, since a parameterised test belongs to the fixture it names.
    void SetUp() override
    {
        RecipientHistoryTest::SetUp();
        if (IsSkipped())
            return;
        // Loaded after BASIC and before the statements below, which write to both schemas.
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.loadSchema(QStringLiteral("GROUPWARE_history"));
        // Puts the host into the integrated system, which the first table runs without. It has to
        // be set before a view is loaded.
        host.context().inSystemKind = 1;
        // A movement takes several rows that agree on the group, the date and the event number.
        // The night away of 山田 is event 1 of 5 June in two tables, and its 外泊SEQNO of 1 leads to
        // the history row with SEQNO 1. Changing one of these values in a single row would break
        // the chain and lose the entry.
        const char* statements[] = {
            "update BASIC.利用履歴 set 利用区分ＣＤ = 1 where ＩＤ番号 = '0000001********'",
            "insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援事業者ＣＤ, 支援担当者ＣＤ, 開始日) values "
            "(1, 10, '0000001********', 2, 501, to_date('2024/04/01', 'yyyy/mm/dd'))",
            "insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援事業者ＣＤ, 支援担当者ＣＤ, 開始日) values "
            "(1, 11, '0000005********', 2, 502, to_date('2024/05/01', 'yyyy/mm/dd'))",
            // Nights away entered as movements (kind 5) of their projects.
            "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values "
            "(1, to_date('2024/06/05', 'yyyy/mm/dd'), 1, '0000001********', 10, 5)",
            "insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 外泊サービス機関ID, 外泊SEQNO) values "
            "(1, to_date('2024/06/05', 'yyyy/mm/dd'), 1, 2, 1)",
            "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 帰所日, 外泊外出区分, SEQNO) values "
            "('0000001********', 2, to_date('2024/06/05', 'yyyy/mm/dd'), to_date('2024/06/07', 'yyyy/mm/dd'), '1', 1)",
            "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values "
            "(1, to_date('2024/06/12', 'yyyy/mm/dd'), 2, '0000005********', 11, 5)",
            "insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 外泊サービス機関ID, 外泊SEQNO) values "
            "(1, to_date('2024/06/12', 'yyyy/mm/dd'), 2, 2, 1)",
            "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 帰所日, 外泊外出区分, SEQNO) values "
            "('0000005********', 2, to_date('2024/06/12', 'yyyy/mm/dd'), to_date('2024/06/13', 'yyyy/mm/dd'), '1', 1)",
            // Rooms.
            "insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名) values (1, 10, 1, '1階')",
            "insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID) values (1, 10, 101, '101号室', 1)",
            "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values "
            "(1, to_date('2024/04/01', 'yyyy/mm/dd'), 3, '0000001********', 10, 1)",
            "insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 居室ID, 開始日, 終了日) values "
            "(1, to_date('2024/04/01', 'yyyy/mm/dd'), 3, 2, 101, to_date('2024/04/01', 'yyyy/mm/dd'), null)",
            "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values "
            "(1, to_date('2024/05/01', 'yyyy/mm/dd'), 4, '0000005********', 11, 1)",
            "insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 居室ID, 開始日, 終了日) values "
            "(1, to_date('2024/05/01', 'yyyy/mm/dd'), 4, 2, 201, to_date('2024/05/01', 'yyyy/mm/dd'), null)",
            "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values "
            "(1, to_date('2024/01/01', 'yyyy/mm/dd'), 5, '0000002********', 10, 1)",
            "insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 居室ID, 開始日, 終了日) values "
            "(1, to_date('2024/01/01', 'yyyy/mm/dd'), 5, 2, 101, to_date('2024/01/01', 'yyyy/mm/dd'), "
            "to_date('2024/03/31', 'yyyy/mm/dd'))",
        };
        for (const char* sql : statements)
            host.run(QString::fromUtf8(sql));
    }

    // Adds the group and the project to the common starting point. Project 10 is that of 山田, while
    // the rows of 近藤 belong to project 11, which lets the cases show where the project counts.
    static void aimAtProject(TZBRiyosyaRirekiView& view)
    {
        aim(view);
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    }
};

TEST_P(IntegratedHistoryTest, ListsTheEntriesOfTheGroupwareViews)
{
    const HistoryCase& c = std::get<1>(GetParam());
    TZBRiyosyaRirekiView view;
    aimAtProject(view);
    c.set(view);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(listed(view), QString::fromUtf8(c.expected));
    for (int i = 0; i < view.RiyosyaRirekiList->Count(); ++i) {
        const TZBRiyosyaRireki& entry = *view.Rireki(i);
        // The details are known for 山田 only, so other recipients are checked by the list above and
        // skipped here.
        if (!entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().startsWith(QLatin1String("0000001")))
            continue;
        const TZXDateRange& period = *entry.ZXTimePattern()->Period();
        const QString kind = entry.RirekiKbn->Text();
        // Adds the kind to the message of a failed check, since the same loop handles several
        // entries.
        SCOPED_TRACE(kind.toStdString());
        if (kind == QLatin1String("015")) {
            EXPECT_EQ(entry.RirekiKbnName->Text(), QStringLiteral("担当職員"));
            EXPECT_EQ(entry.CM_SyokuinCD->Number(), 501);
            EXPECT_EQ(entry.CM_KikanCD->Number(), 2);
            EXPECT_EQ(entry.CM_FrDate->Date(), ymd(2024, 4, 1));
        } else if (kind == QLatin1String("020")) {
            EXPECT_EQ(entry.RirekiKbnName->Text(), QStringLiteral("外泊外出"));
            EXPECT_EQ(period.FrDate()->Date(), ymd(2024, 6, 5));
            EXPECT_EQ(period.ToDate()->Date(), ymd(2024, 6, 7));
            // The history number is the SEQNO of the stored night away, and Info1 below holds its
            // 外泊外出区分.
            EXPECT_EQ(entry.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
            EXPECT_EQ(entry.Info1->Text(), QStringLiteral("1"));
        } else if (kind == QLatin1String("030")) {
            EXPECT_EQ(entry.RirekiKbnName->Text(), QStringLiteral("居室"));
            // A room entry shows names instead of numbers: the room 101 as 101号室 and its group 1
            // as 1階. Both come from the room tables of project 10.
            EXPECT_EQ(entry.Info1->Text(), QStringLiteral("101号室"));
            EXPECT_EQ(entry.Info2->Text(), QStringLiteral("1階"));
            EXPECT_EQ(period.FrDate()->Date(), ymd(2024, 4, 1));
            EXPECT_TRUE(period.ToDate()->IsNull());
        }
    }
}

// Room entries, kind 030, appear only in the cases that set CIsRoomRireki, which is why the first
// case has none. It does list the entries of 近藤 from project 11, although the open key names
// project 10.
const HistoryCase kIntegratedCases[] = {
    // 青木's night away at another organisation was never a movement: listed without entries.
    {"Everyone", [](TZBRiyosyaRirekiView&) {},
     "0000002:,0000005:015,0000005:020,0000001:010,0000001:015,0000001:020"},
    // Staff in charge and nights away alone are those of the open key's project ...
    {"StaffOfTheProject", [](TZBRiyosyaRirekiView& v) { v.CRirekiKbn->SetText(QStringLiteral("015")); },
     "0000002:,0000005:,0000001:015"},
    {"NightsAwayOfTheProject", [](TZBRiyosyaRirekiView& v) { v.CRirekiKbn->SetText(QStringLiteral("020")); },
     "0000002:,0000005:,0000001:020"},
    // ... but not when asked for together with another kind.
    {"StaffAndHospitalStays", [](TZBRiyosyaRirekiView& v) { v.CRirekiKbn->SetText(QStringLiteral("010,015")); },
     "0000002:,0000005:015,0000001:010,0000001:015"},
    {"CareManagerOfTheProject", [](TZBRiyosyaRirekiView& v) { v.CSienSenmoninCD->SetNumber(501); },
     "0000001:010,0000001:015,0000001:020"},
    {"CareManagerOfAnotherProject", [](TZBRiyosyaRirekiView& v) { v.CSienSenmoninCD->SetNumber(502); }, ""},
    // The room history lists who had a room of the organisation in the period.
    {"Rooms", [](TZBRiyosyaRirekiView& v) { v.CIsRoomRireki->SetValue(true); },
     "0000005:015,0000005:020,0000005:030,0000001:010,0000001:015,0000001:020,0000001:030"},
    {"RoomsOfAUsageKind",
     [](TZBRiyosyaRirekiView& v) {
         v.CIsRoomRireki->SetValue(true);
         // Only the usage of 山田 was given kind 1 in SetUp, so 近藤 drops out although he has a room
         // in June as well.
         v.CRiyoKbn->SetText(QStringLiteral("1"));
         v.CRirekiKbn->SetText(QStringLiteral("030"));
     },
     "0000001:030"},
    {"RoomsWithoutNightsAway",
     [](TZBRiyosyaRirekiView& v) {
         // The rooms decide who is considered, which leaves out 青木, whose room ended in March. Of
         // the other two, 山田 has a night away in project 10 and is removed. The one of 近藤 belongs
         // to project 11 and does not count when this kind is asked for alone, so he stays.
         v.CIsRoomRireki->SetValue(true);
         v.CRirekiKbn->SetText(QStringLiteral("020"));
         v.CGaitoUmu->SetText(QStringLiteral("2"));
     },
     "0000005:"},
};

// Uses the table of the integrated system with the same naming as the first one. The suites keep
// apart by their fixture, so names such as Everyone may occur in both.
INSTANTIATE_TEST_SUITE_P(Filters, IntegratedHistoryTest, db::testing::casesOnEngines(::testing::ValuesIn(kIntegratedCases)),
                         db::testing::engineAndCaseName<HistoryCase>([](const auto& info) { return info.param.name; }));

} // namespace
