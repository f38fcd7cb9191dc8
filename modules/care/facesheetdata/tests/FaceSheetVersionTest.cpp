// The face-sheet versions: loading without a history row, the first version writing no
// end, a later version closing the earlier one's period and its deletion opening it
// again, a re-save replacing the rows, the history list, copying values from another
// project's record, the default print sections, and the atomicity of save and delete.

#include "modules/care/facesheetdata/ZBFaceEnv.h"
#include "modules/care/facesheetdata/ZBFaceRepEnv.h"
#include "modules/care/facesheetdata/ZVAdl.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXSyubetuEnv.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every key built by keyOf carries this resident, so all versions a test saves belong to one
// history.
const QString kResident = QStringLiteral("0000000007");

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

class FaceSheetVersionTest : public zxtest::HostEngineTest<> {
protected:
    // A skip raised in the base SetUp returns only from that function, so IsSkipped has to be
    // asked before the schemas and the two item rows are loaded.
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Item 1 a text, item 2 a number with one decimal place.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (1, 1)");
        // The component numbers 1 and 4 of these two rows are the same ones addValue gives to
        // SetClassTypeName, so a change here has to be made there too.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 小数点桁数) values (2, 4, 1)");
    }

    QString scalar(const QString& sql) { return host.scalar(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    // Saves and deletes go through here, so that the several rows they write are committed
    // together or not at all.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // Fills the part of the key that all records share. Project 2 is the tests' own and 5 stands
    // for another project; event date and event ID are left to the caller, because the history
    // view and the settings are loaded without them.
    static void keyOf(TZXOpenKey& key, int project = 2)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(project);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(kResident);
        key.ZXUserID()->SetNumber(9);
    }

    // A new version of the resident numbered by the caller, its predecessor loaded as
    // the screen does for a new version.
    std::unique_ptr<TZVFaceSheet> version(int eventID, rtl::TDateTime idoDate, int project = 2)
    {
        // The key and the change date are set before LoadPrevEventRec. The event date is
        // 2024/04/01 for every version, so versions of one test differ in event ID and change date
        // only. The predecessor is read at this point, which means an earlier version must be
        // saved before the next one is built.
        auto sheet = std::make_unique<TZVFaceSheet>();
        keyOf(*sheet->ZXOpenKey(), project);
        sheet->ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 4, 1));
        sheet->ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        sheet->IdoDate()->SetDate(idoDate);
        sheet->LoadPrevEventRec(TZXDataClass::Of<TZVKirokuKbnBetuKiroku>(), QString());
        return sheet;
    }

    // Adds a value straight to the record's list, which keeps it; the reference is for further
    // changes by the caller. The class type is set before the text, so that "52.5" for
    // general-purpose item 2 is taken as a number. An empty text leaves the value unset, giving an
    // item that is present but holds nothing.
    static TZVKirokuKbnBetuKirokuValue& addValue(TZVKirokuKbnBetuKiroku& record, int komokuID, int hanyoID,
                                                 const QString& text, const QString& tokki = QString())
    {
        auto& value = *zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(record.KirokuKbnBetuKirokuValueList()->ZXAdd());
        value.KomokuID()->SetNumber(komokuID);
        value.KirokuKomokuCD()->SetNumber(hanyoID);
        value.SetClassTypeName(hanyoID == 1 ? 1 : 4);
        if (!text.isEmpty())
            value.SetValueText(text);
        value.Tokki()->SetText(tokki);
        return value;
    }

    std::unique_ptr<TZVFaceSheet> loaded(int eventID)
    {
        // A fresh object makes the assertions read what the database holds and not what the saved
        // object remembers. The load is checked with EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        auto sheet = std::make_unique<TZVFaceSheet>();
        keyOf(*sheet->ZXOpenKey());
        sheet->ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 4, 1));
        sheet->ZXOpenKey()->ZXEventID()->SetNumber(eventID);
        EXPECT_TRUE(sheet->LoadFromDB());
        return sheet;
    }

    // The end of the event's period and of each of its values, "-" for null.
    QString ends(int eventID)
    {
        const QString event = scalar(QStringLiteral("select nvl(to_char(対象期間E, 'yyyy/mm/dd'), '-') from "
                                                    "GROUPWARE.REイベント記録 where イベントID = %1")
                                         .arg(eventID));
        const int values = scalar(QStringLiteral("select count(*) from BASIC.RK区分別記録 where イベントID = %1").arg(eventID)).toInt();
        // Counts the values that end on the same day as the event. For an open event the text
        // compared is "-", which no formatted date equals, so the count is 0. A version with two
        // values closed on 2024/06/09 reads "2024/06/09 values:2 closed:2".
        const int closed = scalar(QStringLiteral("select count(*) from BASIC.RK区分別記録 where イベントID = %1 and "
                                                 "to_char(適用終了日, 'yyyy/mm/dd') = '%2'")
                                      .arg(eventID)
                                      .arg(event))
                               .toInt();
        return QStringLiteral("%1 values:%2 closed:%3").arg(event).arg(values).arg(closed);
    }
};

TEST_P(FaceSheetVersionTest, AVersionWithoutItsHistoryRowLoadsWithAnEmptyChangeDateAndItsValues)
{
    auto sheet = version(1, ymd(2024, 4, 1));
    addValue(*sheet, 1, 1, QStringLiteral("独居"), QStringLiteral("長女が近所"));
    addValue(*sheet, 2, 2, QStringLiteral("52.5"));
    ASSERT_TRUE(inTransaction([&] { return sheet->SaveToDB(); }));
    // Only the history row goes; the event and its value rows stay. The change date is therefore
    // the one thing the load below must do without.
    run("delete from BASIC.RK記録履歴");

    auto again = loaded(1);
    EXPECT_TRUE(again->IdoDate()->IsNull());
    ASSERT_EQ(again->KirokuKbnBetuKirokuValueList()->Count(), 2);
    const TZVKirokuKbnBetuKirokuValue* text = again->GetKirokuValue(1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ValueText()->Text(), QStringLiteral("独居"));
    EXPECT_EQ(text->Tokki()->Text(), QStringLiteral("長女が近所"));
    // The start of the value's period does not depend on the deleted history row, and the end is
    // null because no later version exists.
    EXPECT_EQ(text->TekiyoKikan()->FrDate()->Date(), ymd(2024, 4, 1));
    EXPECT_TRUE(text->TekiyoKikan()->ToDate()->IsNull());
    const TZVKirokuKbnBetuKirokuValue* number = again->GetKirokuValue(2);
    ASSERT_NE(number, nullptr);
    EXPECT_DOUBLE_EQ(number->ValueFloat()->Value(), 52.5);
    // An item without a value gives null, so callers have to test the pointer before using it.
    EXPECT_EQ(again->GetKirokuValue(3), nullptr);
}

TEST_P(FaceSheetVersionTest, ALaterVersionClosesTheEarlierOneAndItsDeletionOpensItAgain)
{
    auto first = version(1, ymd(2024, 4, 1));
    // Nothing has been saved yet, so there is no predecessor and the save has no earlier period to
    // close.
    EXPECT_EQ(first->PrevEventRec(), nullptr);
    addValue(*first, 1, 1, QStringLiteral("独居"));
    addValue(*first, 2, 2, QStringLiteral("50"));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    EXPECT_EQ(ends(1), QStringLiteral("- values:2 closed:0"));
    EXPECT_EQ(scalar("select to_char(対象期間S, 'yyyy/mm/dd') from GROUPWARE.REイベント記録"), QStringLiteral("2024/04/01"));

    // Built only after the first version is committed, since version() looks for the predecessor
    // at once.
    auto second = version(2, ymd(2024, 6, 10));
    ASSERT_NE(second->PrevEventRec(), nullptr);
    addValue(*second, 1, 1, QStringLiteral("同居"));
    ASSERT_TRUE(inTransaction([&] { return second->SaveToDB(); }));
    // The earlier period ends the day before the later change date: 2024/06/10 gives 2024/06/09,
    // so the two periods neither overlap nor leave a gap.
    EXPECT_EQ(ends(1), QStringLiteral("2024/06/09 values:2 closed:2"));
    EXPECT_EQ(ends(2), QStringLiteral("- values:1 closed:0"));
    // Item 2 has no value in the second version, yet its earlier value is closed as well: closing
    // covers the whole earlier version, not just the items recorded again.
    EXPECT_EQ(loaded(1)->GetKirokuValue(2)->TekiyoKikan()->ToDate()->Date(), ymd(2024, 6, 9));

    // A re-save keeps one history row and one row per value.
    addValue(*second, 2, 2, QStringLiteral("48.5"));
    // The first of these saves adds a value, the second changes nothing. Neither may leave doubled
    // rows, and the first version must keep the same end instead of being moved again.
    ASSERT_TRUE(inTransaction([&] { return second->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return second->SaveToDB(); }));
    EXPECT_EQ(scalar("select count(*) from BASIC.RK記録履歴 where イベントID = 2"), QStringLiteral("1"));
    EXPECT_EQ(ends(2), QStringLiteral("- values:2 closed:0"));
    EXPECT_EQ(ends(1), QStringLiteral("2024/06/09 values:2 closed:2"));

    // Deleting the latest version clears the end of its predecessor's event and values, then
    // leaves just the first version's history row and event.
    ASSERT_TRUE(inTransaction([&] { return second->DeleteDB(); }));
    EXPECT_EQ(ends(1), QStringLiteral("- values:2 closed:0"));
    EXPECT_EQ(scalar("select count(*) from BASIC.RK記録履歴"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select count(*) from BASIC.RK区分別記録 where イベントID = 2"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.REイベント記録"), QStringLiteral("1"));
}

TEST_P(FaceSheetVersionTest, TheHistoryListsTheResidentsVersionsOfTheTaskNewestFirst)
{
    // Versions 1 and 2 belong to project 2 and version 3 to project 5. The init captures copy the
    // structured bindings, which C++17 lambdas cannot capture directly.
    for (const auto& [id, project, day] : {std::tuple{1, 2, 1}, {2, 2, 10}, {3, 5, 20}})
        ASSERT_TRUE(inTransaction([&, id = id, project = project, day = day] {
            return version(id, ymd(2024, 5, day), project)->SaveToDB();
        }));
    // The key names project 2 without an event, so versions 1 and 2 are listed and version 3 is
    // left out although it has the latest change date.
    TZVFaceSheetView view;
    keyOf(*view.ZXOpenKey());
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.KirokuKbnBetuKirokuList()->Count(), 2);
    EXPECT_TRUE(view.Kiroku(0)->InheritsFrom(u"TZVFaceSheet"));
    EXPECT_EQ(view.Kiroku(0)->GetEventID()->Number(), 2);
    EXPECT_EQ(view.Kiroku(0)->IdoDate()->Date(), ymd(2024, 5, 10));
    EXPECT_EQ(view.Kiroku(1)->GetEventID()->Number(), 1);
    // The search goes by event ID and event date, not by change date: version 1 changed on
    // 2024/05/01 but is found under 2024/04/01. One day off gives null, and so does event 3, which
    // is not in this list.
    EXPECT_EQ(view.FindKirokuKbnBetuKiroku(1, ymd(2024, 4, 1)), view.Kiroku(1));
    EXPECT_EQ(view.FindKirokuKbnBetuKiroku(1, ymd(2024, 4, 2)), nullptr);
    EXPECT_EQ(view.FindKirokuKbnBetuKiroku(3, ymd(2024, 4, 1)), nullptr);

    // Without a resident the load still succeeds and the list is empty; it must not fall back to
    // the versions of all residents.
    TZVFaceSheetView noResident;
    keyOf(*noResident.ZXOpenKey());
    noResident.ZXOpenKey()->ZXRiyosyaID()->Clear();
    ASSERT_TRUE(noResident.LoadFromDB());
    EXPECT_EQ(noResident.KirokuKbnBetuKirokuList()->Count(), 0);
}

TEST_P(FaceSheetVersionTest, ValuesAreCopiedFromItemsOfTheSameGeneralItemAndExactName)
{
    // Gives a record its item settings in memory, with no settings rows in the database. The copy
    // compares these settings, so a record needs them before AcceptKirokuKbn can match anything.
    auto withItems = [](TZVKirokuKbnBetuKiroku& record, std::initializer_list<std::tuple<int, int, const char*>> items) {
        ASSERT_TRUE(record.CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>()));
        auto& env = *zx::zx_cast<TZXSyubetuEnv>(record.LoadedByKey());
        for (const auto& [komoku, hanyo, name] : items) {
            auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(env.SyubetuHanyoKomokuList()->ZXAdd());
            item.SyubetuID()->SetNumber(TZBFaceEnv::kFaceSyubetuID);
            item.KomokuID()->SetNumber(komoku);
            item.HanyoKomokuID()->SetNumber(hanyo);
            item.KomokuName()->SetText(QString::fromUtf8(name));
        }
    };
    TZVFaceSheet source;
    keyOf(*source.ZXOpenKey(), 5);
    // Each pair tries one rule against the target's items: 11 and 1 agree in general-purpose item
    // and name, 12 and 2 differ in letter case, 13 and 3 differ in general-purpose item, and 14
    // and 4 agree but the source has no value for 14.
    withItems(source, {{11, 1, "家族構成"}, {12, 1, "Memo"}, {13, 2, "体重"}, {14, 1, "趣味"}});
    addValue(source, 11, 1, QStringLiteral("独居"), QStringLiteral("長女が近所"));
    addValue(source, 12, 1, QStringLiteral("memo"));
    addValue(source, 13, 2, QStringLiteral("51.5"));

    TZVFaceSheet target;
    keyOf(*target.ZXOpenKey());
    withItems(target, {{1, 1, "家族構成"}, {2, 1, "memo"}, {3, 1, "体重"}, {4, 1, "趣味"}});
    addValue(target, 4, 1, QStringLiteral("囲碁"));

    // Two values result: item 1 copied from item 11, and item 4, which the target already had.
    ASSERT_TRUE(target.AcceptKirokuKbn(&source));
    ASSERT_EQ(target.KirokuKbnBetuKirokuValueList()->Count(), 2);
    const TZVKirokuKbnBetuKirokuValue* copied = target.GetKirokuValue(1);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ValueText()->Text(), QStringLiteral("独居"));
    EXPECT_EQ(copied->Tokki()->Text(), QStringLiteral("長女が近所"));
    // The copy takes the target's item number 1 while the source value keeps 11, so the source
    // record is not altered by the copying.
    EXPECT_EQ(source.GetKirokuValue(11)->KomokuID()->Number(), 11);
    EXPECT_EQ(target.GetKirokuValue(2), nullptr) << "names differing in letter case do not match";
    EXPECT_EQ(target.GetKirokuValue(3), nullptr) << "another general-purpose item does not match";
    // Item 14 matches this item but has no value in the source, so the target's own text must not
    // be wiped.
    EXPECT_EQ(target.GetKirokuValue(4)->ValueText()->Text(), QStringLiteral("囲碁"));

    // A source whose items hold neither values nor notes copies nothing.
    TZVFaceSheet empty;
    keyOf(*empty.ZXOpenKey(), 5);
    withItems(empty, {{11, 1, "家族構成"}, {14, 1, "趣味"}});
    addValue(empty, 11, 1, QString());
    addValue(empty, 14, 1, QString());
    // Value objects exist here, but with neither text nor note they count as nothing to copy. The
    // result is false and the target keeps both of its values.
    EXPECT_FALSE(target.AcceptKirokuKbn(&empty));
    EXPECT_EQ(target.KirokuKbnBetuKirokuValueList()->Count(), 2);
    EXPECT_EQ(target.GetKirokuValue(4)->ValueText()->Text(), QStringLiteral("囲碁"));

    // Another kind of record, or one without its settings, is never taken from.
    TZVAdl adl;
    keyOf(*adl.ZXOpenKey(), 5);
    withItems(adl, {{11, 1, "家族構成"}});
    addValue(adl, 11, 1, QStringLiteral("同居"));
    EXPECT_FALSE(target.AcceptKirokuKbn(&adl));
    // No settings were created for this one, so its value 11 cannot be tied to a general-purpose
    // item or a name.
    TZVFaceSheet unloaded;
    addValue(unloaded, 11, 1, QStringLiteral("同居"));
    EXPECT_FALSE(target.AcceptKirokuKbn(&unloaded));
    EXPECT_EQ(target.GetKirokuValue(1)->ValueText()->Text(), QStringLiteral("独居"));
}

TEST_P(FaceSheetVersionTest, ANewVersionStartsFromThePreviousValuesOfTheItemsStillSet)
{
    // Without an earlier version a new one starts empty.
    auto alone = version(1, ymd(2024, 4, 1));
    // Prefilling draws on the predecessor loaded by version(); with none it returns false and adds
    // no values.
    EXPECT_FALSE(alone->PrefillFromPrevious(TZBFaceEnv::kFaceSyubetuID));
    EXPECT_EQ(alone->KirokuKbnBetuKirokuValueList()->Count(), 0);
    addValue(*alone, 1, 1, QStringLiteral("独居"), QStringLiteral("長女が近所"));
    addValue(*alone, 2, 2, QStringLiteral("50"));
    addValue(*alone, 3, 1, QStringLiteral("囲碁"));
    ASSERT_TRUE(inTransaction([&] { return alone->SaveToDB(); }));
    // The previous version's values carry an end: the copies must not.
    run("update BASIC.RK区分別記録 set 適用終了日 = to_date('2024/05/31', 'yyyy/mm/dd')");

    // Item 2 now records general-purpose item 1; item 3 was taken out of the settings.
    auto next = version(3, ymd(2024, 7, 1));
    ASSERT_TRUE(next->CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>()));
    auto& env = *zx::zx_cast<TZXSyubetuEnv>(next->LoadedByKey());
    for (const auto& [komoku, hanyo] : {std::pair{1, 1}, std::pair{2, 1}}) {
        auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(env.SyubetuHanyoKomokuList()->ZXAdd());
        item.SyubetuID()->SetNumber(TZBFaceEnv::kFaceSyubetuID);
        item.KomokuID()->SetNumber(komoku);
        item.HanyoKomokuID()->SetNumber(hanyo);
    }
    // The current settings decide what is taken over: items 1 and 2 are still set, so two of the
    // three earlier values are carried into the new version.
    ASSERT_TRUE(next->PrefillFromPrevious(TZBFaceEnv::kFaceSyubetuID));
    ASSERT_EQ(next->KirokuKbnBetuKirokuValueList()->Count(), 2);
    const TZVKirokuKbnBetuKirokuValue& text = *next->GetKirokuValue(1);
    EXPECT_EQ(text.ValueText()->Text(), QStringLiteral("独居"));
    EXPECT_EQ(text.Tokki()->Text(), QStringLiteral("長女が近所"));
    EXPECT_TRUE(text.TekiyoKikan()->ToDate()->IsNull());
    // The earlier value was recorded under general-purpose item 2; the new one follows the present
    // setting and carries 1.
    EXPECT_EQ(next->GetKirokuValue(2)->KirokuKomokuCD()->Number(), 1);
    EXPECT_EQ(next->GetKirokuValue(3), nullptr);
    // The copies are the new version's own: the previous version keeps its values.
    EXPECT_EQ(zx::zx_cast<TZVKirokuKbnBetuKiroku>(next->PrevEventRec())->KirokuKbnBetuKirokuValueList()->Count(), 3);

    ASSERT_TRUE(inTransaction([&] { return next->SaveToDB(); }));
    EXPECT_EQ(ends(3), QStringLiteral("- values:2 closed:0"));
    // Saving replaces the end 2024/05/31 on the earlier values with the day before the new change
    // date, 2024/06/30, also for item 3, which the new version no longer has.
    EXPECT_EQ(ends(1), QStringLiteral("2024/06/30 values:3 closed:3"));
}

TEST_P(FaceSheetVersionTest, EmptySettingsOfferTheDefaultKindAndSections)
{
    TZBFaceRepEnv face;
    keyOf(*face.ZXOpenKey());
    ASSERT_TRUE(face.LoadFromDB());
    QStringList sections;
    // Code and name are joined in list order, so the comparison below checks the order of the
    // sections along with their content.
    for (int index = 0; index < face.DispKomokuList()->Count(); ++index) {
        const auto& section = *zx::zx_cast<TZXDispKomoku>(face.DispKomokuList()->Items(index));
        sections << section.CD()->Text() + QLatin1Char(':') + section.Name()->Text();
    }
    EXPECT_EQ(sections.join(QLatin1Char(' ')),
              QStringLiteral("1:基本情報 2:家族情報 3:介護保険情報 4:公費情報 5:特定入所 6:減免情報 7:手帳 8:疾病情報 "
                             "9:お薬情報 10:ＡＤＬ 14:フェース 15:居宅介護支援/介護予防支援"));
    // Nothing stored, nothing chosen: every section is printed.
    ASSERT_EQ(face.DispKomokuSelList()->Count(), face.DispKomokuList()->Count());
    // Codes jump from 10 to 14, so a position is not a code: index 11 holds the section with code
    // 15.
    EXPECT_EQ(zx::zx_cast<TZXDispKomoku>(face.DispKomokuSelList()->Items(11))->CD()->Text(), QStringLiteral("15"));
    // Stored with no section chosen, they stay so: the print shows the creation date alone.
    face.ZXOpenKey()->ZXUnyoReportID()->SetNumber(4);
    // Saving an empty choice must remain different from never having saved: the first prints no
    // section, the second all of them. The reload uses the same report ID 4, so that it finds the
    // stored settings.
    face.DispKomokuSelList()->Clear();
    ASSERT_TRUE(inTransaction([&] { return face.SaveToDB(); }));
    TZBFaceRepEnv stored;
    keyOf(*stored.ZXOpenKey());
    stored.ZXOpenKey()->ZXUnyoReportID()->SetNumber(4);
    ASSERT_TRUE(stored.LoadFromDB());
    EXPECT_EQ(stored.DispKomokuList()->Count(), 12);
    EXPECT_EQ(stored.DispKomokuSelList()->Count(), 0);

    TZBTensyoRepEnv transfer;
    keyOf(*transfer.ZXOpenKey());
    ASSERT_TRUE(transfer.LoadFromDB());
    // The transfer sheet has its own defaults, 14 sections against the 12 of the face sheet, and
    // here index 13 does carry code 14.
    ASSERT_EQ(transfer.DispKomokuList()->Count(), 14);
    EXPECT_EQ(zx::zx_cast<TZXDispKomoku>(transfer.DispKomokuList()->Items(10))->Name()->Text(), QStringLiteral("ケア記録"));
    EXPECT_EQ(zx::zx_cast<TZXDispKomoku>(transfer.DispKomokuList()->Items(13))->CD()->Text(), QStringLiteral("14"));

    TZBFaceEnv items;
    keyOf(*items.ZXOpenKey());
    ASSERT_TRUE(items.LoadFromDB());
    // With no kinds stored, the load itself supplies a single one, so the screen has a kind to
    // work with.
    ASSERT_EQ(items.SyubetuList()->Count(), 1);
    const auto& kind = *zx::zx_cast<TZXSyubetu>(items.SyubetuList()->Items(0));
    EXPECT_EQ(kind.SyubetuID()->Number(), 10);
    EXPECT_EQ(kind.SyubetuName()->Text(), QStringLiteral("フェース"));
}

TEST_P(FaceSheetVersionTest, SavesAndDeletesOfAVersionAreAllOrNothing)
{
    auto first = version(1, ymd(2024, 4, 1));
    addValue(*first, 1, 1, QStringLiteral("独居"));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    // The first version is already committed, so each unit below touches two versions: the second
    // one's rows and the end of the first one's period.
    auto second = version(2, ymd(2024, 6, 10));
    addValue(*second, 1, 1, QStringLiteral("同居"));
    addValue(*second, 2, 2, QStringLiteral("48"));
    // The order of the units matters, as they share one object: the re-save needs the rows of the
    // first save, and the delete needs a saved version. The minimum guards against a unit passing
    // with too few failures tried.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"first save of a later version", [&] { return inTransaction([&] { return second->SaveToDB(); }); }, 5},
        {"re-save", [&] { return inTransaction([&] { return second->SaveToDB(); }); }, 8},
        {"delete", [&] { return inTransaction([&] { return second->DeleteDB(); }); }, 6},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // After the delete the first version is open again and its single value is the only one left.
    EXPECT_EQ(ends(1), QStringLiteral("- values:1 closed:0"));
    EXPECT_EQ(scalar("select count(*) from BASIC.RK区分別記録"), QStringLiteral("1"));
}

// Each test runs once per engine that testEngines() gives, so the SQL in this fixture has to work
// on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, FaceSheetVersionTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
