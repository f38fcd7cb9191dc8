// The staff master: a staff member with affiliations, recipients in charge and the
// consignment rows kept for them, numbering, the delete check, the settings-month mode
// and the staff list view's conditions.

#include "framework/business/providers/ZBSyokuin.h"
#include "framework/business/providers/tests/ProvidersFixture.h"
#include "framework/forms/edits/ZXSelMonth.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "platform/os/PasswordHash.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace providerstest;

// Staff member 12, built by fill, is the usual subject. The organisations stand for the three
// roles a recipient entry can have: 21 gives consignments away, 31 takes them, 41 has none.
class StaffTest : public zxtest::OnEngines<ProvidersHost> {
protected:
    // Organisation 21 needs the social resource 1600, which ProvidersHost does not create, so that
    // row goes in first.
    void SetUp() override
    {
        ProvidersHost::SetUp();
        if (IsSkipped())
            return;
        // A support organisation (1600) and a care-management one (600) of another office.
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1600, '介護予防支援')"));
        // The recipient's number is stored as 100 filled up with asterisks, while entries are
        // given plain 100; the filled form reappears in the consignment rows. The surname is
        // stored with a trailing blank, and the loaded full name is expected with a single blank
        // between its parts.
        for (const char* sql : {"insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) "
                                "values (21, 1600, 1, '地域包括')",
                                "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) "
                                "values (31, 600, 2, 'ケアプランみどり')",
                                "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) "
                                "values (41, 110, 1, '訪問介護')",
                                "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('100************', '山田 ', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"})
            host.run(QString::fromUtf8(sql));
    }

    // This row switches the consignment handling on. Tests that leave it out expect saves to keep
    // away from THSIEN.I利用者委託先.
    void installConsignment()
    {
        host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (400, 1)"));
    }

    // An entry of the organisation (with its social resource) for recipient 100 from
    // April 2024, consigned to organisation 31's staff member 77.
    static TZBTantoRiyosya& addEntry(TZBSyokuin& staff, int kikan, int sigen, bool consigned)
    {
        auto* entry = zx::zx_cast<TZBTantoRiyosya>(staff.TantoRiyosyaList->ZXAdd());
        // The key takes three parts: the organisation, its social resource and the recipient. The
        // resource is passed separately because it decides which shape of consignment row the
        // entry leads to.
        entry->ZXOpenKey()->ZXKikanID()->SetKikanID(kikan);
        entry->ZXOpenKey()->ZXKikanID()->SetSigenCD(sigen);
        entry->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("100"));
        entry->HokenKyufuKbn->SetText(QStringLiteral("1"));
        entry->FromToDate->FrDate()->SetDate(ymd(2024, 4, 1));
        entry->ItakuAri->SetValue(consigned);
        if (consigned) {
            // An entry of organisation 31 cannot be consigned to 31 itself, so there the other
            // party is 21.
            entry->ItakuKikanCD->SetKikanID(kikan == 31 ? 21 : 31);
            entry->ItakuSyokuinCD->SetSyokuinID(77);
        }
        // A reference to the entry inside the staff member's list, so a caller can still change it
        // before saving.
        return *entry;
    }

    // Several values are chosen for their edge cases: retired without a date, a care manager's
    // number without the care manager mark, and a password with quotes.
    static void fill(TZBSyokuin& staff)
    {
        staff.CSyokuinCD->SetNumber(12);
        staff.PersonName()->SetFullName(0, QStringLiteral("佐藤 一郎"));
        staff.PersonName()->SetFullName(1, QStringLiteral("ｻﾄｳ ｲﾁﾛｳ"));
        // The retirement date is left empty on purpose; the mark has to survive without it.
        staff.TaisyokuUmu->SetValue(true);
        staff.KaigoSenmoninKbn->SetValue(false);
        // Given although the mark above is off, so the save is expected to drop it.
        staff.KaigoSenmoninNo->SetText(QStringLiteral("13000001"));
        staff.SetteiNengetu->SetDate(ymd(2023, 4, 1));
        // Both kinds of quotes would break a statement that pasted the text in unescaped.
        staff.PassWord->SetText(QStringLiteral("a'b\"c"));
        staff.Tel()->SetTelText(QStringLiteral("03-1111-2222"));
        staff.SyozokuList->SetStrings({QStringLiteral("21"), QStringLiteral("41")});
    }

    bool save(TZBSyokuin& staff) { return inTransaction([&] { return staff.SaveToDB(); }); }
};

// Covers the full path: one SaveToDB writes the member, the affiliations, the entries and the
// consignment row, and one LoadFromDB brings them back.
TEST_P(StaffTest, AStaffMemberWithAffiliationsAndRecipientsInChargeIsSavedAndLoadedWhole)
{
    installConsignment();
    TZBSyokuin staff;
    fill(staff);
    addEntry(staff, 21, 1600, true);
    // Organisation 41 is of another service and the entry is not consigned, so it has to come back
    // with empty consignment columns.
    addEntry(staff, 41, 110, false);
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(staff); });
    // Only a lower bound. The exact number of statements depends on how the affiliations and
    // entries are written and is not fixed here.
    EXPECT_GT(failures, 8);

    TZBSyokuin loaded;
    loaded.CSyokuinCD->SetNumber(12);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.PersonName()->GetFullName(0), QStringLiteral("佐藤 一郎"));
    EXPECT_TRUE(loaded.TaisyokuUmu->Value());
    EXPECT_TRUE(loaded.TaisyokuDay->IsNull()) << "retired without a date";
    EXPECT_EQ(host.scalar(QStringLiteral("select 退職有無 from BASIC.職員マスタ where 職員ＣＤ = 12")), QStringLiteral("有"));
    EXPECT_TRUE(loaded.KaigoSenmoninNo->IsNull()) << "the number of someone who is no care manager is not kept";
    // The month is stored as the six characters 202304 and becomes the first day of that month on
    // loading.
    EXPECT_EQ(host.scalar(QStringLiteral("select 設定年月 from BASIC.職員マスタ where 職員ＣＤ = 12")),
              QStringLiteral("202304"));
    EXPECT_EQ(loaded.SetteiNengetu->Date(), ymd(2023, 4, 1));
    // The password is kept as a hash of what was entered, never as typed.
    EXPECT_TRUE(os::verifyPassword(loaded.PassWord->Text(), QStringLiteral("a'b\"c"))) << loaded.PassWord->Text().toStdString();
    // Looks for a piece of the typed text anywhere in the column, which would also find a password
    // stored with something around it.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.職員マスタ where パスワード like '%b\"c%'")),
              QStringLiteral("0"));
    // Neither this nor the consignment mark below is set by fill: both are defaults. The mark 1 is
    // that of an ordinary member.
    EXPECT_TRUE(loaded.KozaDispUmu->Value());
    EXPECT_EQ(loaded.ItakuKanriToroku->Text(), QStringLiteral("1"));
    EXPECT_EQ(loaded.SyozokuList->Strings(), QStringList({"21", "41"}));

    // ASSERT, because the entries are taken by index below.
    ASSERT_EQ(loaded.TantoRiyosyaList->Count(), 2);
    const TZBTantoRiyosya& consigning = *loaded.TantoRiyosya(0);
    EXPECT_EQ(consigning.ZXOpenKey()->ZXKikanID()->KikanID(), 21);
    EXPECT_EQ(consigning.ZXOpenKey()->ZXKikanID()->SigenCD(), 1600);
    EXPECT_EQ(consigning.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D(), QStringLiteral("100"));
    EXPECT_EQ(consigning.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_TRUE(consigning.ItakuAri->Value());
    // The consignment table was empty, so the history and the sequence both start at 1, and the
    // save puts these numbers into the staff member's own entry as well.
    EXPECT_EQ(consigning.ItakuRirekiNO->Number(), 1);
    EXPECT_EQ(consigning.SEQNO->Number(), 1);
    EXPECT_TRUE(consigning.FromToDate->ToDate()->IsNull());
    EXPECT_TRUE(loaded.TantoRiyosya(1)->ItakuKikanCD->IsNull()) << "no consignment, its columns stay empty";
    // For an entry of organisation 21 the row names 21 as the giver, 31 as the taker and 77, the
    // member entered for the other side.
    EXPECT_EQ(count(QStringLiteral("select count(*) from THSIEN.I利用者委託先 where サービス機関ＣＤ = 21 and 委託先ＣＤ = 31 "
                                   "and 委託職員ＣＤ = 77 and ＩＤ番号 = '100************'")),
              1);
}

// A password typed so that it looks like a stored hash is hashed like any other; a
// member read and saved again keeps the hash it read.
TEST_P(StaffTest, ATypedPasswordThatLooksLikeAHashIsStoredAsItsHash)
{
    // Has the outer form of an Argon2 hash. A save that recognised hashes by their look would
    // store it as it is, and the typed text would then not verify.
    const QString typed = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
    TZBSyokuin staff;
    fill(staff);
    staff.PassWord->SetText(typed);
    ASSERT_TRUE(save(staff));
    const QString stored = host.scalar(QStringLiteral("select パスワード from BASIC.職員マスタ where 職員ＣＤ = 12"));
    EXPECT_NE(stored, typed);
    EXPECT_TRUE(os::verifyPassword(stored, typed)) << stored.toStdString();

    // The loaded object holds the hash in the same PassWord field that takes typed text, so the
    // save has to know whether the field was changed since the load.
    TZBSyokuin loaded;
    loaded.CSyokuinCD->SetNumber(12);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(host.scalar(QStringLiteral("select パスワード from BASIC.職員マスタ where 職員ＣＤ = 12")), stored)
        << "the hash read is kept, not hashed again";
}

TEST_P(StaffTest, ConsignmentRowsFollowTheOrganisationsRoleAndNumberOnOneConnection)
{
    installConsignment();
    // A row of an earlier history, 3, with sequence 4 and no recipient. New rows for the same
    // three codes have to continue from it.
    host.run(QStringLiteral("insert into THSIEN.I利用者委託先 (サービス機関ＣＤ, 委託先ＣＤ, 委託職員ＣＤ, 委託履歴ＮＯ, ＳＥＱＮＯ) "
                            "values (21, 31, 77, 3, 4)"));
    TZBSyokuin staff;
    fill(staff);
    addEntry(staff, 21, 1600, true);
    // The second entry has the same organisation and recipient and differs only in its start, May
    // instead of April.
    addEntry(staff, 21, 1600, true).FromToDate->FrDate()->SetDate(ymd(2024, 5, 1));
    // Seen from the taker's side: the row still runs from 21 to 31, but names member 12, who does
    // the work, and not 77.
    addEntry(staff, 31, 600, true);
    // Marked as consigned like the others, yet resource 110 has no part in consignments and no row
    // may result.
    addEntry(staff, 41, 110, true);
    ASSERT_TRUE(save(staff));
    // The stored sequence 4 is followed by 5 and 6. The second number can be right only if its
    // lookup sees the first row, which is not committed yet; a separate connection would hand out
    // 5 twice.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || ':' || min(ＳＥＱＮＯ) || '-' || max(ＳＥＱＮＯ) from "
                                         "THSIEN.I利用者委託先 where サービス機関ＣＤ = 21 and 委託先ＣＤ = 31 "
                                         "and 委託職員ＣＤ = 77 and 委託履歴ＮＯ = 3")),
              QStringLiteral("3:4-6"))
        << "both new rows join the latest history, numbered one after the other";
    EXPECT_EQ(count(QStringLiteral("select count(*) from THSIEN.I利用者委託先 where サービス機関ＣＤ = 21 and 委託先ＣＤ = 31 "
                                   "and 委託職員ＣＤ = 12")),
              1)
        << "the care-management organisation takes the consignment: the row names this staff member";
    EXPECT_EQ(count(QStringLiteral("select count(*) from THSIEN.I利用者委託先 where 委託先ＣＤ = 41 or サービス機関ＣＤ = 41")),
              0)
        << "other services keep no consignment rows";

    // Deleting the staff member takes the consignment rows of both shapes along, not
    // the row saved before.
    ASSERT_TRUE(inTransaction([&] { return staff.DeleteDB(); }));
    // Sequence 4 is the row inserted by hand: it shares all codes with the deleted rows and has to
    // be spared.
    EXPECT_EQ(host.scalar(QStringLiteral("select ＳＥＱＮＯ from THSIEN.I利用者委託先")), QStringLiteral("4"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from THSIEN.I利用者委託先")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.S職員担当利用者")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員所属 where 職員所属ＣＤ = 12")), 0);
}

// installConsignment is not called here, although the entry is marked as consigned.
TEST_P(StaffTest, WithoutTheConsignmentSystemNoConsignmentRowIsTouched)
{
    TZBSyokuin staff;
    fill(staff);
    TZBTantoRiyosya& entry = addEntry(staff, 21, 1600, true);
    // Without the consignment system both numbers fall back to 1.
    EXPECT_EQ(entry.CurrentItakuRirekiNO(), 1);
    EXPECT_EQ(entry.NewSEQNO(), 1);
    ASSERT_TRUE(save(staff));
    EXPECT_EQ(count(QStringLiteral("select count(*) from THSIEN.I利用者委託先")), 0);
    // The mark on the staff member's own entry is kept, as '2'; just the row in the consignment
    // table is left out.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.S職員担当利用者 where 委託有無 = '2'")), 1);
}

// The search starts from the highest ordinary code. Counting 9999999 as well would make the next
// code 10000000.
TEST_P(StaffTest, NewCodesSkipTheAdministratorAndConsignmentOnlyStaff)
{
    TZBSyokuin first;
    EXPECT_EQ(first.CSyokuinCD->ZXGetAndSetNewNumber(), 1) << "an empty staff master";
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (12, '1')"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (500, '2')"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (9999999, '1')"));
    // No consignment mark at all. The row counts as ordinary, so 800 is the highest code and 801
    // the next.
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ) values (800)"));
    TZBSyokuin staff;
    EXPECT_EQ(staff.CSyokuinCD->ZXGetAndSetNewNumber(), 801) << "a member without the consignment mark is ordinary";
}

// The highest ordinary code is 12. The codes 13 and 14 are held by consignment-only members and
// are passed over, which gives 15; the search takes the first free code and does not go on to 21.
TEST_P(StaffTest, ANewCodeIsNeverAStoredMembersCode)
{
    // Consignment-only members hold the codes after the largest ordinary one.
    for (const char* sql : {"insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (12, '1')",
                            "insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (13, '2')",
                            "insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (14, '2')",
                            "insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (20, '2')"})
        host.run(QString::fromUtf8(sql));
    TZBSyokuin staff;
    EXPECT_EQ(staff.CSyokuinCD->ZXGetAndSetNewNumber(), 15);
}

// Stored members as the demonstration data has them (no consignment mark): a new
// member gets a code of its own, and one given a stored member's code is refused
// without touching the stored member.
TEST_P(StaffTest, ANewMemberNeverReplacesAStoredOne)
{
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (1, '高橋', '恵子')"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (2, '田中', '一郎')"));
    TZBSyokuin numbered;
    numbered.PersonName()->SetFullName(0, QStringLiteral("新人 花子"));
    // The number is taken before the save and stays in the object. The two unmarked members hold 1
    // and 2, so it is 3.
    EXPECT_EQ(numbered.CSyokuinCD->ZXGetAndSetNewNumber(), 3);
    ASSERT_TRUE(save(numbered));

    TZBSyokuin clash;
    // A code typed into a new object without a load, which the save has to treat as an attempt to
    // create member 1.
    clash.CSyokuinCD->SetNumber(1);
    clash.PersonName()->SetFullName(0, QStringLiteral("別人 太郎"));
    EXPECT_FALSE(save(clash));
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ExistsMessage);
    EXPECT_EQ(host.scalar(QStringLiteral("select 職員姓 || 職員名 from BASIC.職員マスタ where 職員ＣＤ = 1")),
              QStringLiteral("高橋恵子"));
    // The two stored members and the newly numbered one; the refused member left nothing behind.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員マスタ")), 3);
}

// A copy of a member loaded before another workstation saved the member is refused.
TEST_P(StaffTest, AStaleCopyOfAMemberIsRefused)
{
    TZBSyokuin original;
    fill(original);
    ASSERT_TRUE(save(original));
    // Both copies are loaded before either is saved, so both hold the same stored version.
    TZBSyokuin first;
    first.CSyokuinCD->SetNumber(12);
    ASSERT_TRUE(first.LoadFromDB());
    TZBSyokuin second;
    second.CSyokuinCD->SetNumber(12);
    ASSERT_TRUE(second.LoadFromDB());
    // Takes organisation 41 out, leaving one of the two affiliations.
    first.SyozokuList->SetStrings({QStringLiteral("21")});
    ASSERT_TRUE(save(first));
    // Only the remark differs, but a save writes the member as a whole. The second copy still
    // lists organisation 41 and would bring the removed affiliation back.
    second.Biko->SetText(QStringLiteral("備考だけ"));
    EXPECT_FALSE(save(second));
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員所属 where 職員所属ＣＤ = 12")), 1)
        << "the removed affiliation stays removed";
    EXPECT_TRUE(host.scalar(QStringLiteral("select 備考 from BASIC.職員マスタ where 職員ＣＤ = 12")).isEmpty());
}

// Three outcomes are told apart: an ordinary member is refused without a message, a
// consignment-only member still named is refused with a warning, and an unnamed one may go.
TEST_P(StaffTest, OnlyConsignmentStaffWhomNoConsignmentNamesMayBeDeleted)
{
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (12, '1')"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (500, '2')"));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 委託管理登録) values (501, '2')"));
    // Names 500 as the member taking the consignment; 501 has the same mark but appears in no row.
    host.run(QStringLiteral("insert into THSIEN.I利用者委託先 (サービス機関ＣＤ, 委託先ＣＤ, 委託職員ＣＤ, 委託履歴ＮＯ, ＳＥＱＮＯ) "
                            "values (21, 31, 500, 1, 1)"));
    const struct {
        int code;
        bool allowed;
        bool warned;
    } cases[] = {{12, false, false}, {500, false, true}, {501, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Messages collect over the loop. Without clearing, the warning for 500 would be counted
        // again for 501.
        host.messages().clear();
        TZBSyokuin staff;
        staff.CSyokuinCD->SetNumber(c.code);
        // The member is loaded before the check, since the consignment mark that decides the first
        // refusal is in the stored row.
        ASSERT_TRUE(staff.LoadFromDB());
        EXPECT_EQ(staff.DeleteCheck(), c.allowed);
        ASSERT_EQ(host.messages().messages().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(host.messages().lastMessage().kind, ui::MessageKind::Warning);
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("担当利用者で使用されているため削除できません"));
        }
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員マスタ")), 3) << "a check deletes nothing";
}

// The host's settings as a month store.
class MonthStore : public TZXFixedMonthStore {
public:
    // Copies the kept month into the caller's date; the caller never holds a pointer to the member
    // below.
    void Load(TZXDate& AFixedMonth) override { AFixedMonth.Assign(&month); }
    // Keeps the month, counts the call and reports success, so the test can tell one save from
    // none or several.
    bool Save(const TZXDate& AFixedMonth) override
    {
        month.Assign(&AFixedMonth);
        ++saves;
        return true;
    }
    // Set by the test before the load and read by it after the save.
    TZXDate month;
    int saves = 0;
};

TEST_P(StaffTest, TheSettingsMonthModeWorksOnTheHostsMonthAndLeavesTheStaffRowsAlone)
{
    TZBSyokuin staff;
    fill(staff);
    // The row in the database keeps April 2023 from fill, which differs from the store's month and
    // so shows which of the two is used.
    ASSERT_TRUE(save(staff));
    // Declared before the staff object that holds its address, so it is destroyed after it.
    MonthStore store;
    store.month.SetDate(ymd(2025, 1, 1));

    TZBSyokuin current;
    current.CSyokuinCD->SetNumber(12);
    // The mode needs both settings, the flag and the store, in place before the load, because the
    // load already takes the month from the store.
    current.CNewRun->SetValue(true);
    current.SettingsMonthStore = &store;
    ASSERT_TRUE(current.LoadFromDB());
    EXPECT_EQ(current.SetteiNengetu->Date(), ymd(2025, 1, 1)) << "the host's month, not the row's";
    current.SetteiNengetu->SetDate(ymd(2025, 3, 1));
    // In this mode the save goes to the store only: one call there, while the row's month and both
    // affiliations stay as they were.
    ASSERT_TRUE(inTransaction([&] { return current.SaveToDB(); }));
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.month.Date(), ymd(2025, 3, 1));
    EXPECT_EQ(host.scalar(QStringLiteral("select 設定年月 from BASIC.職員マスタ where 職員ＣＤ = 12")),
              QStringLiteral("202304"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員所属 where 職員所属ＣＤ = 12")), 2);
}

TEST_P(StaffTest, AnAffiliationThatIsNoCodeEndsTheSave)
{
    TZBSyokuin staff;
    fill(staff);
    // Follows the two valid codes 21 and 41, so the failure can come after parts of the member
    // have been prepared or written.
    staff.SyozokuList->Add(QStringLiteral("x1"));
    host.messages().clear();
    EXPECT_FALSE(save(staff));
    // The member's own row must not remain either: the save fails as a whole.
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員マスタ")), 0);
    ASSERT_FALSE(host.messages().messages().empty()) << "the failure is told";
    EXPECT_EQ(host.messages().messages().back().text, QStringLiteral("'x1' は有効な整数値ではありません"));
}

// The emergency contacts, the employment form and the linked system's number are written
// by other screens into the row the staff save replaces.
TEST_P(StaffTest, ASaveKeepsTheColumnsOtherScreensWriteIntoTheStaffRow)
{
    TZBSyokuin staff;
    fill(staff);
    ASSERT_TRUE(save(staff));
    // Written past the staff object, as other screens do. The staff save replaces the row, so each
    // of these columns would be lost if it were not read and written back.
    host.run(QStringLiteral("update BASIC.職員マスタ set 緊急１氏名 = '佐藤 花子', 緊急１ＴＥＬ１ = '03-1234-5678', "
                            "緊急２備考 = '夜間のみ', 雇用形態 = 2, 連携用職員番号 = 'L-0012' where 職員ＣＤ = 12"));

    // Loaded after the update, so the copy is current and its save is not refused as stale.
    TZBSyokuin loaded;
    loaded.CSyokuinCD->SetNumber(12);
    ASSERT_TRUE(loaded.LoadFromDB());
    loaded.Biko->SetText(QStringLiteral("異動予定"));
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(host.scalar(QStringLiteral("select 緊急１氏名 || ',' || 緊急１ＴＥＬ１ || ',' || 緊急２備考 || ',' || 雇用形態 || "
                                         "',' || 連携用職員番号 || ',' || 備考 from BASIC.職員マスタ where 職員ＣＤ = 12")),
              QStringLiteral("佐藤 花子,03-1234-5678,夜間のみ,2,L-0012,異動予定"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員マスタ where 緊急１郵便番号 is null and 緊急２氏名 is null")), 1)
        << "the columns that were empty stay empty";

    // A new member has nothing stored to keep.
    TZBSyokuin other;
    fill(other);
    // fill gives every member the code 12, which is stored already; this new member needs a code
    // of its own or the save would be refused.
    other.CSyokuinCD->SetNumber(13);
    ASSERT_TRUE(save(other));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員マスタ where 職員ＣＤ = 13 and 雇用形態 is null")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, StaffTest, db::testing::testEngines(), db::testing::engineTestName);

// ---- The staff list view

class StaffListTest : public zxtest::OnEngines<ProvidersHost> {
protected:
    // Member 1 belongs to organisations 1 and 2, member 2 to 2, member 3 to 3, and 9999999 to 1
    // and 2. Organisations 1 and 2 make up office 1, so a plain join over the affiliations would
    // list member 1 twice.
    void SetUp() override
    {
        ProvidersHost::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql :
             {"insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (1, 110, 1)",
              "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (2, 600, 1)",
              "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (3, 110, 2)",
              "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓カナ, 職員名カナ, 職員区分ＣＤ, 退職有無, 介護支援専門員区分, "
              "介護支援専門員番号) values (1, 'ｽｽﾞｷ ', 'ﾊﾅｺ', '2', '無', '2', '13000001')",
              "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓カナ, 職員名カナ, 職員区分ＣＤ, 退職有無, 介護支援専門員区分, "
              "介護支援専門員番号) values (2, 'ｱｵｷ', 'ｼﾞﾛｳ', '1', '有', '1', '13000002')",
              "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓カナ, 職員名カナ, 職員区分ＣＤ, 退職有無) "
              "values (3, '%ｶﾜ', 'ｻﾌﾞﾛｳ', '1', '無')",
              "insert into BASIC.職員マスタ (職員ＣＤ, 職員姓カナ, 退職有無) values (9999999, 'ｶﾝﾘ', '無')",
              "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (1, 1)",
              "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (1, 2)",
              "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (2, 2)",
              "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (3, 3)",
              "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 1)",
              "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 2)"})
            host.run(QString::fromUtf8(sql));
    }

    QString listed(TZBSyokuinListView& view)
    {
        // EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in
        // a function that returns a string.
        EXPECT_TRUE(view.LoadFromDB());
        QStringList codes;
        for (int index = 0; index < view.SyokuinList->Count(); ++index)
            codes << QString::number(view.Syokuin(index)->CSyokuinCD->Number());
        // The codes stay in list order, so a comparison with the expected text checks the sorting
        // along with the selection.
        return codes.join(QLatin1Char(','));
    }
};

// Each case sets a few conditions on a new view. Working state 9 takes everyone, 1 those still
// employed and 2 the retired.
TEST_P(StaffListTest, TheConditionsSelectAndOrderTheStaff)
{
    const struct {
        const char* name;
        std::function<void(TZBSyokuinListView&)> set;
        const char* expected;
    } cases[] = {
        {"all", [](TZBSyokuinListView& v) { v.CKinmuTai->SetText(QStringLiteral("9")); }, "1,2,3"},
        {"working", [](TZBSyokuinListView& v) { v.CKinmuTai->SetText(QStringLiteral("1")); }, "1,3"},
        {"retired", [](TZBSyokuinListView& v) { v.CKinmuTai->SetText(QStringLiteral("2")); }, "2"},
        {"with the administrator",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             // The code 9999999 is left out of the list unless this is set.
             v.CIsAdminLoad->SetValue(true);
         },
         "1,2,3,9999999"},
        {"office, never the administrator",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             v.CJigyosyoCD->SetNumber(1);
             // Asked for and affiliated with office 1, yet still left out: a condition on the
             // office wins over the wish to see the administrator.
             v.CIsAdminLoad->SetValue(true);
         },
         "1,2"},
        {"listed organisations, each staff member once",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             // Member 1 is affiliated with both and still appears once.
             v.CKikanIDS->SetStrings({QStringLiteral("1"), QStringLiteral("2")});
         },
         "1,2"},
        {"one organisation",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             v.CSvJigyosya->SetText(QStringLiteral("2"));
         },
         "1,2"},
        {"reading prefix, matched literally",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             // Member 3's reading begins with a percent sign. Used as a wildcard, it would match
             // every reading.
             v.CKana->SetText(QStringLiteral("%"));
         },
         "3"},
        {"reading across the trimmed surname",
         [](TZBSyokuinListView& v) { v.CKana->SetText(QStringLiteral("ｽｽﾞｷﾊ")); }, "1"},
        {"care managers by reading",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             // Member 2 has a care manager's number too, but not the mark, and it is the mark that
             // counts.
             v.CKaigoSenmoninKbn->SetValue(true);
         },
         "1"},
        {"by reading",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             // Order by reading: the percent sign of member 3 sorts first, then ｱ of member 2,
             // then ｽ of member 1.
             v.CHyojiJyun->SetText(QStringLiteral("1"));
         },
         "3,2,1"},
        {"by category",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             // Members 2 and 3 share category 1 and follow in the order of their codes; member 1
             // has category 2 and comes last.
             v.CHyojiJyun->SetText(QStringLiteral("3"));
         },
         "2,3,1"},
        {"one staff member",
         [](TZBSyokuinListView& v) {
             v.CKinmuTai->SetText(QStringLiteral("9"));
             v.CSyokuin->SetNumber(2);
         },
         "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBSyokuinListView view;
        c.set(view);
        EXPECT_EQ(listed(view), QString::fromUtf8(c.expected));
    }
}

// The search runs over the members already loaded, so the view has to be loaded first.
TEST_P(StaffListTest, ACareManagerIsFoundByTheExactNumber)
{
    TZBSyokuinListView view;
    view.CKinmuTai->SetText(QStringLiteral("9"));
    ASSERT_TRUE(view.LoadFromDB());
    // Checked first because the next line reads through the pointer.
    ASSERT_NE(view.FindSenmoninNO(QStringLiteral("13000001")), nullptr);
    EXPECT_EQ(view.FindSenmoninNO(QStringLiteral("13000001"))->CSyokuinCD->Number(), 1);
    EXPECT_EQ(view.FindSenmoninNO(QStringLiteral(" 13000001")), nullptr) << "blanks count";
    EXPECT_EQ(view.FindSenmoninNO(QStringLiteral("13000002")), nullptr) << "no care manager";
    // A number of blanks finds nobody, although member 3 has no number stored.
    EXPECT_EQ(view.FindSenmoninNO(QStringLiteral("   ")), nullptr);
    // Listed members also carry their code in the open key.
    EXPECT_EQ(view.Syokuin(0)->ZXOpenKey()->ZXSyokuinID()->SyokuinID(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, StaffListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
