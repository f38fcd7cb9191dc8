// Per-organisation names, saved recipient-extraction conditions and the operation
// projects: stored and reloaded on both engines, selected by kind prefix and
// organisation, and conditions that look like SQL kept as plain data.

#include "framework/business/commonmasters/ZBKikanBetuM.h"
#include "framework/business/commonmasters/ZBRiyosyaCyusyutu.h"
#include "framework/business/commonmasters/ZXUnyoProjectCtrl.h"
#include "framework/business/masters/tests/MastersFixture.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Entries pass through the database and back as text: saveNames writes them with a new master,
// load reads them with another, and listed turns the result into one string. No state is shared
// but the tables.
class OrganisationNamesTest : public zxtest::OnEngines<MastersHost> {
protected:
    // A plain aggregate, so that a test can write its entries as braced rows. The text is UTF-8
    // and is converted when the entry is filled.
    struct Entry {
        const char* kubun;
        const char* code;
        const char* name;
        bool protectedEntry;
        TDateTime from; // 0: none
    };

    // The kind is the scope of the save and the entries are its new content, numbered in the order
    // given. The save runs under expectAtomic, and its count of failures is compared only when
    // expectedFailures is zero or more; the default of -1 leaves it unchecked.
    void saveNames(int kikan, const QString& kubun, std::initializer_list<Entry> entries, int expectedFailures = -1)
    {
        TZBKikanBetuM names;
        names.ZXOpenKey()->ZXKikanID()->SetKikanID(kikan);
        names.CKubun->SetText(kubun);
        for (const Entry& e : entries) {
            // ZXAdd returns the new entry as a more general type, so it is cast before its own
            // fields can be set.
            auto& entry = *zx::zx_cast<TZBKikanBetuMeisyo>(names.CodeList()->ZXAdd());
            entry.Kubun()->SetText(QString::fromUtf8(e.kubun));
            entry.Code()->SetText(QString::fromUtf8(e.code));
            entry.Name()->SetText(QString::fromUtf8(e.name));
            entry.SakujyoFlg->SetValue(e.protectedEntry);
            if (e.from != 0)
                entry.TekiyoKikan->FrDate()->SetDate(e.from);
        }
        const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return names.SaveToDB(); }); });
        if (expectedFailures >= 0) {
            EXPECT_EQ(failures, expectedFailures);
        }
    }

    // Gives kind/code/name@organisation for each entry in list order, such as 01/B/入浴@10. The
    // organisation needs its own arg call, because the overload taking several values accepts
    // strings only.
    static QString listed(const TZBKikanBetuM& names)
    {
        QStringList entries;
        for (int index = 0; index < names.CodeList()->Count(); ++index) {
            const TZBKikanBetuMeisyo& entry = *names.Meisyo(index);
            entries << QStringLiteral("%1/%2/%3@%4").arg(entry.Kubun()->Text(), entry.Code()->Text(), entry.Name()->Text()).arg(entry.KikanCD->Number());
        }
        return entries.join(QLatin1Char(','));
    }

    // An empty kind selects all kinds. With all set, the organisation in the key no longer limits
    // the result: organisation 99 has no entries, yet such a load returns those of 10 and 20.
    // Finding nothing counts as a successful load and gives an empty string.
    QString load(int kikan, const QString& kubun, bool all = false)
    {
        TZBKikanBetuM names;
        names.ZXOpenKey()->ZXKikanID()->SetKikanID(kikan);
        names.CKubun->SetText(kubun);
        names.CAllLoad->SetValue(all);
        EXPECT_TRUE(names.LoadFromDB());
        return listed(names);
    }
};

// Organisation 10 gets kinds 01, 011 and 02, and organisation 20 gets 01, each scope through a
// separate save. The later saves must leave the earlier entries alone, which the loads below rely
// on.
TEST_P(OrganisationNamesTest, NamesAreSavedInListOrderAndSelectedByKindPrefix)
{
    // Entered in the order B, A: stored with 順位 1 and 2 in that order. The statements:
    // the guard's claim of the new entries' key (two), its locked read and its read of
    // the saved version, then the deletion and three entries.
    saveNames(10, QStringLiteral("01"),
              {{"01", "B", "入浴", true, ymd(2024, 4, 1)}, {"01", "A", "食事", false, 0}, {"011", "X", "細目", false, 0}},
              4 + 4);
    saveNames(20, QStringLiteral("01"), {{"01", "A", "他機関", false, 0}});
    saveNames(10, QStringLiteral("02"), {{"02", "Z", "別種", false, 0}});
    // A was entered second, so it gets 2 although its code sorts first.
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from BASIC.機関別各種名称マスタ where サービス機関ＣＤ = 10 and ＣＤ = 'A'")),
              QStringLiteral("2"));
    // Five entries are stored and one of them, B, is protected, which leaves four nulls. B is also
    // the only one with a start date, hence the same count below.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.機関別各種名称マスタ where 削除不可FLG is null")), QStringLiteral("4"))
        << "an unprotected entry is stored as NULL, not \"0\"";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.機関別各種名称マスタ where 適用開始日 is null")), QStringLiteral("4"));

    EXPECT_EQ(load(10, QStringLiteral("01")), QStringLiteral("01/B/入浴@10,01/A/食事@10,011/X/細目@10"))
        << "a prefix selects its kind and every longer kind beginning with it";
    // The prefix works in one direction only: 011 does not select the shorter kind 01.
    EXPECT_EQ(load(10, QStringLiteral("011")), QStringLiteral("011/X/細目@10"));
    EXPECT_EQ(load(10, QString()), QStringLiteral("01/B/入浴@10,01/A/食事@10,011/X/細目@10,02/Z/別種@10"));
    // As a LIKE pattern, 0% would match all kinds stored here.
    EXPECT_EQ(load(10, QStringLiteral("0%")), QString()) << "a wildcard in the prefix is taken literally";
    // Within kind 01, the entry of organisation 20 and B of organisation 10 both have order 1, so
    // the code decides and A comes before B. The A of organisation 10 has order 2 and follows
    // them.
    EXPECT_EQ(load(99, QStringLiteral("01"), true), QStringLiteral("01/A/他機関@20,01/B/入浴@10,01/A/食事@10,011/X/細目@10"))
        << "every organisation, by kind, order and code";

    // listed does not show the protection flag or the dates, so they are checked on a loaded
    // master. The same master then deletes, with its organisation and prefix as the scope.
    TZBKikanBetuM names;
    names.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
    names.CKubun->SetText(QStringLiteral("01"));
    ASSERT_TRUE(names.LoadFromDB());
    const TZBKikanBetuMeisyo* bath = names.FindByCode(QStringLiteral("01"), QStringLiteral("B"), QString());
    ASSERT_NE(bath, nullptr);
    EXPECT_TRUE(bath->SakujyoFlg->Value());
    EXPECT_EQ(rtl::toQDate(bath->TekiyoKikan->FrDate()->Date()), QDate(2024, 4, 1));
    EXPECT_TRUE(bath->TekiyoKikan->ToDate()->IsNull());
    // Kind and code must match in the same entry: B exists under 01, but not under 011.
    EXPECT_EQ(names.FindByCode(QStringLiteral("011"), QStringLiteral("B"), QString()), nullptr);

    // Deleting kind "01" removes the organisation's "01" and "011" entries only.
    ASSERT_TRUE(inTransaction([&] { return names.DeleteDB(); }));
    EXPECT_EQ(load(10, QString()), QStringLiteral("02/Z/別種@10"));
    EXPECT_EQ(load(20, QString()), QStringLiteral("01/A/他機関@20"));
}

// A master loaded with CAllLoad holds entries of several organisations, while its key names just
// one. Saving it would file all of them under organisation 10, so the save has to fail and leave
// both organisations as they were.
TEST_P(OrganisationNamesTest, AListOfEveryOrganisationIsNotSavedIntoOne)
{
    // The two organisations get different codes, so an entry that moved from one to the other
    // would be visible in the lists below.
    saveNames(10, QStringLiteral("01"), {{"01", "A", "食事", false, 0}});
    saveNames(20, QStringLiteral("01"), {{"01", "B", "入浴", false, 0}});
    TZBKikanBetuM all;
    all.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
    all.CAllLoad->SetValue(true);
    ASSERT_TRUE(all.LoadFromDB());
    ASSERT_EQ(all.CodeList()->Count(), 2);
    EXPECT_FALSE(inTransaction([&] { return all.SaveToDB(); }));
    EXPECT_EQ(load(10, QString()), QStringLiteral("01/A/食事@10")) << "organisation 10 did not get 20's entry";
    EXPECT_EQ(load(20, QString()), QStringLiteral("01/B/入浴@20"));
}

// CTableName redirects the whole master, both reading and writing. The row must arrive in the
// named table while the standard table stays empty.
TEST_P(OrganisationNamesTest, AnotherTableOfTheSameLayoutIsUsedByItsPlainName)
{
    host.run(QStringLiteral("create table BASIC.機関別名称控 (サービス機関ＣＤ NUMBER(10), 区分 VARCHAR2(20), ＣＤ VARCHAR2(20), "
                            "名称 VARCHAR2(100), 削除不可FLG VARCHAR2(1), 適用開始日 DATE, 適用終了日 DATE, 順位 NUMBER(5))"));
    TZBKikanBetuM names;
    names.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
    names.CTableName->SetText(QStringLiteral("BASIC.機関別名称控"));
    // Only kind and code are set; the remaining fields are left as a new entry has them.
    auto& entry = *zx::zx_cast<TZBKikanBetuMeisyo>(names.CodeList()->ZXAdd());
    entry.Kubun()->SetText(QStringLiteral("01"));
    entry.Code()->SetText(QStringLiteral("A"));
    ASSERT_TRUE(inTransaction([&] { return names.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.機関別名称控")), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.機関別各種名称マスタ")), QStringLiteral("0"));

    // Anything but a table name is refused before a statement is built.
    TZBKikanBetuM injected;
    injected.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
    // The text begins with a valid table name, so a check of its start would accept it. The whole
    // text has to be a name.
    injected.CTableName->SetText(QStringLiteral("BASIC.機関別名称控 where 1=1 --"));
    EXPECT_FALSE(injected.LoadFromDB());
    EXPECT_FALSE(inTransaction([&] { return injected.DeleteDB(); }));
    // The row saved above is still there, so the refused delete removed nothing.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.機関別名称控")), QStringLiteral("1"));
}

// Three kinds are stored and two are listed. 方法論 begins with 方法 but is another kind, so the match
// is on the whole name, with trailing blanks ignored for the comparison but kept in the result.
TEST_P(OrganisationNamesTest, TheKindListKeepsMethodAndClassificationKindsAsStored)
{
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0100', '方法  ')"));
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0200', '分類')"));
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0150', '方法論')"));
    TZBKikanBetuKubunM kinds;
    ASSERT_TRUE(kinds.LoadFromDB());
    ASSERT_EQ(kinds.CodeList()->Count(), 2);
    // Code and Name both hold the kind's name; the stored number 0100 appears in neither.
    const auto* method = zx::zx_cast<TZXCodeName>(kinds.CodeList()->Items(0));
    EXPECT_EQ(method->Code()->Text(), QStringLiteral("方法  ")) << "trailing blanks kept";
    EXPECT_EQ(method->Name()->Text(), QStringLiteral("方法  "));
    EXPECT_EQ(zx::zx_cast<TZXCodeName>(kinds.CodeList()->Items(1))->Code()->Text(), QStringLiteral("分類"));
}

// Saves awkward values for staff member 7 and plain ones for 8, then reloads, changes and deletes
// those of 7. The row of 8 must survive each step.
TEST_P(OrganisationNamesTest, ExtractionConditionsAreStoredAsDataAndReloaded)
{
    // Organisation and staff member together identify one set of conditions. The organisation is
    // always 10, so the sets in this test differ by staff number alone.
    const auto keyed = [](TZBRiyosyaCyusyutu& conditions, int staff) {
        conditions.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
        conditions.ZXOpenKey()->ZXSyokuinID()->SetNumber(staff);
    };
    // Conditions holding quotes and statement text.
    const QString hostile = QStringLiteral("1','2'); delete from BASIC.利用者抽出条件; --");
    TZBRiyosyaCyusyutu conditions;
    keyed(conditions, 7);
    // Each of these values would mean something if it were read as part of a statement: a closing
    // quote followed by a delete, a lone apostrophe, a list, a wildcard, a named parameter and a
    // double quote. Stored as data, they come back character for character.
    conditions.RiyoKbnCD->SetText(hostile);
    conditions.KensakuKbnCD->SetText(QStringLiteral("O'Neil"));
    conditions.TikiKbnCD->SetText(QStringLiteral("01,02"));
    conditions.RiyoJyokyo->SetText(QStringLiteral("1"));
    conditions.TantosyaC->SetText(QStringLiteral("%"));
    conditions.HokenKyufuKbn->SetText(QStringLiteral(":KikanCD"));
    conditions.SienSenmoninCD->SetNumber(123);
    conditions.HyojiJyun->SetText(QStringLiteral("\" or \"1\"=\"1"));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return conditions.SaveToDB(); }); });
    // Two statements for the deletion and the row, two for the claim of the key and two for the
    // reads make six. The guard's share of four is the same as when names are saved.
    EXPECT_EQ(failures, 6) << "the deletion and the row; the guard's claim of the new key and its reads before and at the commit";
    // Another staff member's conditions stay apart.
    TZBRiyosyaCyusyutu other;
    // Staff member 8 gets no care manager, which matters for the count of nulls further down.
    keyed(other, 8);
    other.RiyoKbnCD->SetText(QStringLiteral("3"));
    ASSERT_TRUE(inTransaction([&] { return other.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.利用者抽出条件")), QStringLiteral("2"));

    TZBRiyosyaCyusyutu loaded;
    keyed(loaded, 7);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.RiyoKbnCD->Text(), hostile);
    EXPECT_EQ(loaded.KensakuKbnCD->Text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(loaded.TikiKbnCD->Text(), QStringLiteral("01,02"));
    EXPECT_EQ(loaded.TantosyaC->Text(), QStringLiteral("%"));
    EXPECT_EQ(loaded.HokenKyufuKbn->Text(), QStringLiteral(":KikanCD"));
    EXPECT_EQ(loaded.SienSenmoninCD->Number(), 123);
    EXPECT_EQ(loaded.HyojiJyun->Text(), QStringLiteral("\" or \"1\"=\"1"));
    // The change from 1 to 5 happens on loading, not on saving: the direct query below still finds
    // 1 in the column.
    EXPECT_EQ(loaded.RiyoJyokyo->Text(), QStringLiteral("5")) << "a stored usage status of 1 comes back as 5";
    EXPECT_EQ(host.scalar(QStringLiteral("select 利用状況 from BASIC.利用者抽出条件 where 職員ＣＤ = 7")), QStringLiteral("1"));

    // Saved again without a care manager: NULL, read back null.
    loaded.SienSenmoninCD->Clear();
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    // Two rows match: that of staff member 7, just cleared, and that of 8, which had no care
    // manager from the start.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.利用者抽出条件 where 介護支援専門員ＣＤ is null")), QStringLiteral("2"));
    TZBRiyosyaCyusyutu again;
    keyed(again, 7);
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_TRUE(again.SienSenmoninCD->IsNull());
    EXPECT_EQ(again.RiyoKbnCD->Text(), hostile);

    // A staff member without conditions: everything empty but the usage status.
    TZBRiyosyaCyusyutu none;
    keyed(none, 9);
    // A missing row is not an error. The load succeeds and leaves the conditions null, with the
    // usage status at 5.
    ASSERT_TRUE(none.LoadFromDB());
    EXPECT_TRUE(none.RiyoKbnCD->IsNull());
    EXPECT_TRUE(none.HyojiJyun->IsNull());
    EXPECT_TRUE(none.SienSenmoninCD->IsNull());
    EXPECT_EQ(none.RiyoJyokyo->Text(), QStringLiteral("5"));

    ASSERT_TRUE(inTransaction([&] { return again.DeleteDB(); }));
    // One row is left, so the single value read is the staff number of the set that was not
    // deleted.
    EXPECT_EQ(host.scalar(QStringLiteral("select 職員ＣＤ from BASIC.利用者抽出条件")), QStringLiteral("8"));
}

// Loads operation projects from two groups and compares their display texts. The rows are set up
// so that ordering by ID would give a different list from the expected one.
class OperationProjectTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Group 1 has order 2 and group 2, below, has order 1, so the second group has to come
        // first in the list.
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) values (1, '本館', '本', 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) values (2, '別館', '別', 1)"));
        // In group 1 the order again runs against the IDs: project 11 comes before project 10. The
        // third project has a null list of organisations, to test that case too.
        const char* projects[] = {
            "(1, 10, '特養', '特', 30, '12,15', 2)", "(1, 11, 'デイ', 'デ', 90, '20', 1)", "(2, 20, '別館特養', '別特', 30, null, 1)"};
        for (const char* values : projects)
            host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, "
                                    "サービス機関IDS, 順番) values ") +
                     QString::fromUtf8(values));
    }

    // Joins each project's display text in list order. The text consists of the short names of
    // group and project, such as 別 -> 別特.
    static QString listed(const TZXUnyoProjectCtrl& ctrl)
    {
        QStringList entries;
        for (int index = 0; index < ctrl.UnyoGroupProjectList->Count(); ++index)
            entries << ctrl.Project(index)->GetDisplayText();
        return entries.join(QLatin1Char(','));
    }
};

TEST_P(OperationProjectTest, ProjectsAreListedByGroupOrderThenProjectOrder)
{
    TZXUnyoProjectCtrl all;
    ASSERT_TRUE(all.LoadFromDB());
    // Group 2 comes first with its one project, then group 1 with デ at order 1 and 特 at order 2.
    EXPECT_EQ(listed(all), QStringLiteral("別 -> 別特,本 -> デ,本 -> 特"));
    // Index 2 is project 10, the last in the expected order. Its ID, full name and type are not
    // part of the display text and are checked one by one.
    const TZXUnyoGroupProject& care = *all.Project(2);
    EXPECT_EQ(care.UnyoGroupID->Number(), 1);
    EXPECT_EQ(care.UnyoProjectID->Number(), 10);
    EXPECT_EQ(care.UnyoProjectName->Text(), QStringLiteral("特養"));
    EXPECT_EQ(care.UnyoTypeID->Number(), 30);
    // The stored text 12,15 is split at the comma into two entries, kept as strings.
    EXPECT_EQ(care.KikanList->Count(), 2);
    EXPECT_EQ(care.KikanList->Strings().at(0), QStringLiteral("12"));
    EXPECT_EQ(care.KikanList->Strings().at(1), QStringLiteral("15"));
    // A null list gives no entries at all, not a single empty one.
    EXPECT_EQ(all.Project(0)->KikanList->Count(), 0);

    TZXUnyoProjectCtrl facilities;
    // Type 30 keeps projects 10 and 20 and drops project 11, which has type 90. The two that
    // remain keep their relative order.
    facilities.CUnyoTypeID->SetNumber(30);
    ASSERT_TRUE(facilities.LoadFromDB());
    EXPECT_EQ(listed(facilities), QStringLiteral("別 -> 別特,本 -> 特"));
}

// Each fixture needs its own instantiation to run. Both can use the prefix Engines because the
// suite names differ.
INSTANTIATE_TEST_SUITE_P(Engines, OrganisationNamesTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, OperationProjectTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
