// The operation-type registry loads its types in display order with their social
// resources, and on request every type's usage kinds, programs (every column), business
// kinds and reports; rows naming an unknown type or program are skipped; the lookups
// find entries by ID and answer none for anything not loaded; a new type takes the next
// ID past the stored ones, never counting the reserved type.

#include "framework/host/tests/TestHost.h"

#include "framework/core/ZXSql.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class UnyoTypeTest : public ::testing::Test {
protected:
    // Only the tables are created here. The rows come from loadRegistry(), so that the tests for
    // an empty registry and for numbering can start without any.
    void SetUp() override { host.loadSchema(QStringLiteral("GROUPWARE")); }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // Type 20 (facility care) is listed after type 10 (home care) by its order; type 10
    // has no details but a social resource. Rows of type 99 name no type.
    void loadRegistry()
    {
        run("insert into GROUPWARE.UT運用種別 values (20, '施設', '2', '1', 2)");
        // Neither null nor 'X' is one of the two stored flag values; both are here to show how an
        // unexpected value reads.
        run("insert into GROUPWARE.UT運用種別 values (10, '在宅', null, 'X', 1)");
        // The resources are inserted with 510 before 500, and the usage kinds and business kinds
        // below also go in backwards, so an ordered result cannot come from the order of
        // insertion.
        run("insert into GROUPWARE.UT運用種別社会資源 values (20, 510)");
        run("insert into GROUPWARE.UT運用種別社会資源 values (20, 500)");
        run("insert into GROUPWARE.UT運用種別社会資源 values (10, 110)");
        run("insert into GROUPWARE.UT運用種別社会資源 values (99, 600)");
        run("insert into GROUPWARE.UT利用区分 values (20, 2, 'ショート', 'SS', 2)");
        run("insert into GROUPWARE.UT利用区分 values (20, 1, '入所', '入', 1)");
        run("insert into GROUPWARE.UT利用区分 values (99, 1, '不明', '不', 1)");
        // This row fills the columns with values that differ between neighbours where possible, so
        // that a column read into the wrong property shows in the test for the program entry.
        run("insert into GROUPWARE.UTプログラム values (20, 100, 'ケア記録', 2, 3, 4, 'CARE', 'ZCKiroku.so', 1, 5, "
            "'CARE', 'ZCEnv.so', 2, 6, 'CARE', 'ZCUEnv.so', 3, 7, '2', '1', '2', '1', '2', '2', '1', '2', 'KIROKU', "
            "'select 1 from dual', '2', 'select 2 from dual', '{GUID-1}', 12, '開発元', '作成者', 'サポート', "
            "'03-1234-5678', 'メニュー', '備考', to_date('20240401', 'yyyymmdd'), "
            "to_date('20240101', 'yyyymmdd'), 10, to_date('20240201', 'yyyymmdd'), 11, '2', '1,3,5', 'CARE2', "
            "'ZCKiroku2.so', 8, 9, 'Run', 'Run2', 4, '2', 2)");
        // Program 101 has 順番 1 and program 100 has 2, so the display order is the reverse of the
        // ID order. The 'Y' is one more flag value that is not "2".
        run("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, C保存, 順番) "
            "values (20, 101, '予定', 'Y', 1)");
        // Type 99 is not stored, yet the program ID is the same 100 as under type 20. A load
        // matching on the program ID alone would mix the two.
        run("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 順番) "
            "values (99, 100, '不明', 1)");
        run("insert into GROUPWARE.UT業務区分 values (20, 100, 2, '退所', 2)");
        run("insert into GROUPWARE.UT業務区分 values (20, 100, 1, '入所', 1)");
        run("insert into GROUPWARE.UT業務区分 values (20, 101, 7, '予定', 1)");
        // The type is known but program 555 is not, so this row has a type to belong to and no
        // program to hang on.
        run("insert into GROUPWARE.UT業務区分 values (20, 555, 1, '孤児', 1)");
        run("insert into GROUPWARE.UTレポート values (20, 500, '記録表', 3, 1, 2, 'REP', 'ZRKiroku.so', 4, 5, "
            "'REP', 'ZREnv.so', 6, 7, 'REP', 'ZRUEnv.so', 8, 9, 2, 'KIROKUHYO', 1)");
    }

    // The result of the load is checked with EXPECT_TRUE because ASSERT_TRUE returns without a
    // value and cannot be used in a function that returns something. After a failed load the
    // caller still gets a controller.
    std::unique_ptr<TZXUnyoTypeCtrl> loadAll()
    {
        auto ctrl = std::make_unique<TZXUnyoTypeCtrl>();
        ctrl->LoadAllDetail()->SetValue(true);
        EXPECT_TRUE(ctrl->LoadFromDB());
        return ctrl;
    }

    testhost::TestHost host;
};

// AutoSetCode gives the entry's ID as text, so one helper serves the lists of types, usage kinds,
// programs, reports and business kinds.
QStringList idsOf(const TZXList& list)
{
    QStringList ids;
    for (int index = 0; index < list.Count(); ++index)
        ids << list.Data(index)->AutoSetCode();
    return ids;
}

TEST_F(UnyoTypeTest, FullLoadFillsEveryTypeInOrderAndSkipsRowsOfUnknownTypes)
{
    loadRegistry();
    TZXUnyoTypeCtrl ctrl;
    ctrl.LoadAllDetail()->SetValue(true);
    ASSERT_TRUE(ctrl.LoadFromDB());

    // Type 10 has 順番 1 and type 20 has 2, while type 20 was inserted first.
    EXPECT_EQ(idsOf(*ctrl.UnyoTypeList()), (QStringList{"10", "20"}));
    TZXUnyoType* care = ctrl.FindUnyoType(20);
    ASSERT_NE(care, nullptr);
    EXPECT_EQ(care->UnyoTypeName()->Text(), QStringLiteral("施設"));
    EXPECT_EQ(care->Order()->Number(), 2);
    // The resources come back in ascending order although 510 was stored first. The list holds the
    // IDs as text.
    EXPECT_EQ(care->SigenList()->Strings(), (QStringList{"500", "510"}));
    EXPECT_EQ(idsOf(*care->RiyoKbnList()), (QStringList{"1", "2"}));
    EXPECT_EQ(care->FindRiyoKbn(2)->RiyoKbnRyakuName()->Text(), QStringLiteral("SS"));
    EXPECT_EQ(idsOf(*care->ProgramList()), (QStringList{"101", "100"}));
    EXPECT_EQ(idsOf(*care->ReportList()), (QStringList{"500"}));

    TZXUnyoType* home = ctrl.FindUnyoType(10);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->SigenList()->Strings(), (QStringList{"110"}));
    EXPECT_EQ(home->ProgramList()->Count(), 0);
    EXPECT_EQ(home->RiyoKbnList()->Count(), 0);
    // The detail rows of type 99 must not bring a type into being; only a row in UT運用種別 does.
    EXPECT_EQ(ctrl.FindUnyoType(99), nullptr);
}

TEST_F(UnyoTypeTest, OnlyTheStoredTwoReadsAsTrue)
{
    loadRegistry();
    const std::unique_ptr<TZXUnyoTypeCtrl> loaded = loadAll();
    // The lookups go through a const reference, so they have to be callable on a registry that
    // must not be changed.
    const TZXUnyoTypeCtrl& ctrl = *loaded;
    const TZXUnyoType* care = ctrl.FindUnyoType(20);
    const TZXUnyoType* home = ctrl.FindUnyoType(10);
    EXPECT_TRUE(care->IsRoomManagement()->Value());  // "2"
    EXPECT_FALSE(care->IsMealKbnUmu()->Value());     // "1"
    EXPECT_FALSE(home->IsRoomManagement()->Value()); // null
    EXPECT_FALSE(home->IsMealKbnUmu()->Value());     // "X"
    EXPECT_FALSE(ctrl.FindProgram(20, 101)->CSave()->Value()); // "Y"
}

TEST_F(UnyoTypeTest, ProgramEntryCarriesEveryColumnOfItsRow)
{
    loadRegistry();
    const std::unique_ptr<TZXUnyoTypeCtrl> loaded = loadAll();
    const TZXUnyoTypeCtrl& ctrl = *loaded;
    const TZXProgram* program = ctrl.FindProgram(20, 100);
    ASSERT_NE(program, nullptr);
    // The program carries the ID of its type itself, so code that has only the program can still
    // tell where it belongs.
    EXPECT_EQ(program->CUnyoTypeID()->Number(), 20);
    EXPECT_EQ(program->ProgramName()->Text(), QStringLiteral("ケア記録"));
    EXPECT_EQ(program->ProgramType()->Number(), 2);
    EXPECT_EQ(program->SubjectID()->Number(), 3);
    EXPECT_EQ(program->TimeSpanID()->Number(), 4);
    EXPECT_EQ(program->ModuleFoulderName()->Text() + "/" + program->ModuleFileName()->Text(), "CARE/ZCKiroku.so");
    // Two one-digit columns are checked in one number: form 1 and parameter 5 give 15, and swapped
    // they would give 51. The pairs below work the same way, with 2 and 6 giving 26 and 3 and 7
    // giving 37.
    EXPECT_EQ(program->FormID()->Number() * 10 + program->ParamNO()->Number(), 15);
    EXPECT_EQ(program->EnvModuleFileName()->Text(), QStringLiteral("ZCEnv.so"));
    EXPECT_EQ(program->EnvFormID()->Number() * 10 + program->EnvParamNO()->Number(), 26);
    EXPECT_EQ(program->UEnvModuleFileName()->Text(), QStringLiteral("ZCUEnv.so"));
    EXPECT_EQ(program->UEnvFormID()->Number() * 10 + program->UEnvParamNO()->Number(), 37);
    // C保存 to プロフィール非表示: 2 1 2 1 2 2 1 2 (転送受信可否 comes before the two hiding flags).
    EXPECT_TRUE(program->CSave()->Value());
    EXPECT_FALSE(program->CCancel()->Value());
    EXPECT_TRUE(program->CPrint()->Value());
    EXPECT_FALSE(program->CPreview()->Value());
    EXPECT_TRUE(program->CEnvSet()->Value());
    EXPECT_TRUE(program->IsTransferReceive()->Value());
    EXPECT_FALSE(program->UnDispGyomuMenu()->Value());
    EXPECT_TRUE(program->UnDispProfile()->Value());
    EXPECT_EQ(program->ProgramUID()->Text(), QStringLiteral("KIROKU"));
    EXPECT_EQ(program->OldEventRecViewSubSQL()->Text(), QStringLiteral("select 1 from dual"));
    EXPECT_TRUE(program->UseKikanID()->Value());
    EXPECT_EQ(program->FutaiViewSubSQL()->Text(), QStringLiteral("select 2 from dual"));
    EXPECT_EQ(program->ProgramGUID()->Text(), QStringLiteral("{GUID-1}"));
    EXPECT_EQ(program->UpdateNO()->Number(), 12);
    EXPECT_EQ(program->DevelopmentAgency()->Text(), QStringLiteral("開発元"));
    EXPECT_EQ(program->Developer()->Text(), QStringLiteral("作成者"));
    EXPECT_EQ(program->SupportContact()->Text(), QStringLiteral("サポート"));
    // The telephone number is stored as one text, '03-1234-5678', and is split at its hyphens into
    // three parts.
    EXPECT_EQ(program->SupportTel()->Tel1() + "|" + program->SupportTel()->Tel2() + "|" + program->SupportTel()->Tel3(),
              QStringLiteral("03|1234|5678"));
    EXPECT_EQ(program->MenuItemName()->Text(), QStringLiteral("メニュー"));
    EXPECT_EQ(program->Note()->Text(), QStringLiteral("備考"));
    EXPECT_EQ(program->ReleaseDate()->Date(), rtl::encodeDate(2024, 4, 1));
    // The creation date and its user, then the update date and its user, follow each other in the
    // row. The users 10 and 11 and the two different months show that neither pair is taken for
    // the other.
    EXPECT_EQ(program->UpdateInfoEx()->SakuseiDateTime()->DateTime(), rtl::encodeDate(2024, 1, 1));
    EXPECT_EQ(program->UpdateInfoEx()->SakuseisyaID()->Number(), 10);
    EXPECT_EQ(program->UpdateInfoEx()->KosinDateTime()->DateTime(), rtl::encodeDate(2024, 2, 1));
    EXPECT_EQ(program->UpdateInfoEx()->KosinsyaID()->Number(), 11);
    EXPECT_TRUE(program->CanWorkFlow()->Value());
    // One column holds the text '1,3,5', which is split at the commas into three entries.
    EXPECT_EQ(program->ProgramTypeSyubetuList()->Strings(), (QStringList{"1", "3", "5"}));
    EXPECT_EQ(program->ModuleFoulderName2()->Text() + "/" + program->ModuleFileName2()->Text(), "CARE2/ZCKiroku2.so");
    // The second module has its own form and parameter, 8 and 9, which give 89; the first module's
    // 1 and 5 must not appear here.
    EXPECT_EQ(program->FormID2()->Number() * 10 + program->ParamNO2()->Number(), 89);
    EXPECT_EQ(program->FunctionName()->Text() + "," + program->FunctionName2()->Text(), "Run,Run2");
    EXPECT_EQ(program->ProgramType2()->Number(), 4);
    EXPECT_TRUE(program->RiyosyaSelKeep()->Value());
}

TEST_F(UnyoTypeTest, ReportEntryCarriesEveryColumnOfItsRow)
{
    loadRegistry();
    const std::unique_ptr<TZXUnyoTypeCtrl> loaded = loadAll();
    const TZXUnyoTypeCtrl& ctrl = *loaded;
    const TZXReport* report = ctrl.FindReport(20, 500);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->ReportName()->Text(), QStringLiteral("記録表"));
    EXPECT_EQ(report->ReportType()->Number(), 3);
    // Subject 1 and time span 2 give 12. The report's number columns run from 1 to 9, so a shift
    // by one column changes each of the paired checks.
    EXPECT_EQ(report->SubjectID()->Number() * 10 + report->TimeSpanID()->Number(), 12);
    EXPECT_EQ(report->ModuleFileName()->Text(), QStringLiteral("ZRKiroku.so"));
    EXPECT_EQ(report->FormID()->Number() * 10 + report->ParamNO()->Number(), 45);
    EXPECT_EQ(report->EnvModuleFileName()->Text(), QStringLiteral("ZREnv.so"));
    EXPECT_EQ(report->EnvFormID()->Number() * 10 + report->EnvParamNO()->Number(), 67);
    // All three folder columns of the report hold 'REP', so this check proves that the folder is
    // filled but not which of the columns it came from. The module names tell the columns apart.
    EXPECT_EQ(report->UEnvModuleFoulderName()->Text(), QStringLiteral("REP"));
    EXPECT_EQ(report->UEnvFormID()->Number() * 10 + report->UEnvParamNO()->Number(), 89);
    EXPECT_EQ(report->ProgramType()->Number(), 2);
    EXPECT_EQ(report->ReportUID()->Text(), QStringLiteral("KIROKUHYO"));
}

TEST_F(UnyoTypeTest, BusinessKindsHangOnTheirProgramInOrderAndOrphansAreDropped)
{
    loadRegistry();
    const std::unique_ptr<TZXUnyoTypeCtrl> loaded = loadAll();
    const TZXUnyoTypeCtrl& ctrl = *loaded;
    EXPECT_EQ(idsOf(*ctrl.FindProgram(20, 100)->GyomuKbnList()), (QStringList{"1", "2"}));
    // Business kind 7 is the only one of program 101, and its ID says nothing about its place in
    // the list.
    EXPECT_EQ(idsOf(*ctrl.FindProgram(20, 101)->GyomuKbnList()), (QStringList{"7"}));
    EXPECT_EQ(ctrl.FindGyomuKbn(20, 100, 2)->GyomuKbnName()->Text(), QStringLiteral("退所"));
    // The row of program 555 found no program to hang on.
    EXPECT_EQ(ctrl.FindGyomuKbn(20, 555, 1), nullptr);
    // The kinds are counted over the whole type to show that the row of program 555 was not hung
    // on another program: two for program 100 and one for program 101 make three.
    int kinds = 0;
    for (int index = 0; index < ctrl.FindUnyoType(20)->ProgramList()->Count(); ++index)
        kinds += static_cast<TZXProgram*>(ctrl.FindUnyoType(20)->ProgramList()->Items(index))->GyomuKbnList()->Count();
    EXPECT_EQ(kinds, 3);
}

// programFound and kindFound are separate because a known program can be asked for a kind it does
// not have.
struct LookupCase {
    const char* name;
    int type;
    int program;
    int kind;
    bool programFound;
    bool kindFound;
};

void PrintTo(const LookupCase& value, std::ostream* os)
{
    *os << value.name;
}

class UnyoTypeLookupTest : public UnyoTypeTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(UnyoTypeLookupTest, FindsOnlyWhatIsLoaded)
{
    loadRegistry();
    const std::unique_ptr<TZXUnyoTypeCtrl> loaded = loadAll();
    const TZXUnyoTypeCtrl& ctrl = *loaded;
    const LookupCase& lookup = GetParam();
    // The kind is looked up from the registry in one call, without finding the program first, so
    // the lookup itself has to cope with an unknown type or program.
    const TZXGyomuKbn* kind = ctrl.FindGyomuKbn(lookup.type, lookup.program, lookup.kind);
    const TZXProgram* program = ctrl.FindProgram(lookup.type, lookup.program);
    EXPECT_EQ(program != nullptr, lookup.programFound);
    EXPECT_EQ(kind != nullptr, lookup.kindFound);
    if (program != nullptr) {
        EXPECT_EQ(program->ProgramID()->Number(), lookup.program);
        EXPECT_EQ(program->CUnyoTypeID()->Number(), lookup.type);
        // Asking the program directly must give the very same object, or null in both ways: kind 7
        // belongs to program 101, so for program 100 both lookups answer null.
        EXPECT_EQ(program->FindGyomuKbn(lookup.kind), kind);
    }
    if (kind != nullptr) {
        EXPECT_EQ(kind->GyomuKbnID()->Number(), lookup.kind);
    }
}

// The failing cases miss at different levels: the kind, the program, the program under another
// known type, and the type itself.
INSTANTIATE_TEST_SUITE_P(Lookups, UnyoTypeLookupTest,
                         ::testing::Values(LookupCase{"KnownKind", 20, 100, 1, true, true},
                                           LookupCase{"KindOfAnotherProgram", 20, 100, 7, true, false},
                                           LookupCase{"UnknownProgram", 20, 200, 1, false, false},
                                           LookupCase{"ProgramOfAnotherType", 10, 100, 1, false, false},
                                           LookupCase{"UnknownType", 99, 100, 1, false, false}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(UnyoTypeTest, WithoutFullLoadOnlyTheListAndTheFilteredTypesHaveDetails)
{
    loadRegistry();
    TZXUnyoTypeCtrl listOnly;
    ASSERT_TRUE(listOnly.LoadFromDB());
    ASSERT_EQ(listOnly.UnyoTypeList()->Count(), 2);
    // The social resources and the flags belong to the list load, so they are present even when no
    // details were asked for.
    EXPECT_EQ(listOnly.FindUnyoType(20)->SigenList()->Count(), 2);
    EXPECT_TRUE(listOnly.FindUnyoType(20)->IsRoomManagement()->Value());
    EXPECT_EQ(listOnly.FindUnyoType(20)->ProgramList()->Count(), 0);

    TZXUnyoTypeCtrl filtered;
    // Naming a type here asks for the details of that type alone, without LoadAllDetail.
    filtered.DetailUnyoTypeIDs()->Add(QStringLiteral("20"));
    ASSERT_TRUE(filtered.LoadFromDB());
    const TZXUnyoType* care = filtered.FindUnyoType(20);
    EXPECT_EQ(care->ProgramList()->Count(), 2);
    // The details are loaded on top of an entry that already has its resources. They must still be
    // two and not four, and the place in the order must be kept.
    EXPECT_EQ(care->SigenList()->Strings(), (QStringList{"500", "510"}));
    EXPECT_EQ(care->Order()->Number(), 2);
    EXPECT_NE(filtered.FindGyomuKbn(20, 100, 1), nullptr);
}

TEST_F(UnyoTypeTest, LoadingOneTypeReplacesItsDetails)
{
    loadRegistry();
    TZXUnyoType type;
    type.UnyoTypeID()->SetNumber(20);
    ASSERT_TRUE(type.LoadFromDB());
    // The second load is the point of the test: if the lists were not emptied first, each entry
    // below would appear twice.
    ASSERT_TRUE(type.LoadFromDB());
    EXPECT_EQ(type.UnyoTypeName()->Text(), QStringLiteral("施設"));
    EXPECT_EQ(type.SigenList()->Strings(), (QStringList{"500", "510"}));
    EXPECT_EQ(idsOf(*type.RiyoKbnList()), (QStringList{"1", "2"}));
    EXPECT_EQ(idsOf(*type.ProgramList()), (QStringList{"101", "100"}));
    // Business kinds hang one level deeper than the programs, so they are checked separately for
    // doubling.
    EXPECT_EQ(type.FindProgram(100)->GyomuKbnList()->Count(), 2);
    EXPECT_EQ(idsOf(*type.ReportList()), (QStringList{"500"}));
}

TEST_F(UnyoTypeTest, EmptyRegistryGivesNoTypes)
{
    // A registry without rows still counts as a successful load, which loadAll() checks; it only
    // gives an empty list.
    const std::unique_ptr<TZXUnyoTypeCtrl> loaded = loadAll();
    const TZXUnyoTypeCtrl& ctrl = *loaded;
    EXPECT_EQ(ctrl.UnyoTypeList()->Count(), 0);
    EXPECT_EQ(ctrl.FindUnyoType(20), nullptr);
}

// This test does without the fixture because the fixture's SetUp would create the tables. Here the
// registry's table is really missing.
TEST(UnyoTypeHostTest, MissingRegistryIsShownAndTheLoadFails)
{
    testhost::TestHost host;
    TZXUnyoTypeCtrl ctrl;
    ctrl.LoadAllDetail()->SetValue(true);
    EXPECT_FALSE(ctrl.LoadFromDB());
    // The controller shows the database error itself, once, and answers false; no exception
    // reaches the caller.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("データベースエラーです。")));
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("ORA-00942")));
}

struct NumberingCase {
    const char* name;
    std::vector<int> stored;
    int next;
};

void PrintTo(const NumberingCase& value, std::ostream* os)
{
    *os << value.name;
}

class UnyoTypeNumberingTest : public UnyoTypeTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(UnyoTypeNumberingTest, NewTypeTakesTheNextIDPastTheStoredOnes)
{
    // Only the ID column is filled, since numbering looks at nothing else in the row.
    for (int id : GetParam().stored)
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID) values (%1)").arg(id));
    TZXUnyoType type;
    // The ID property and the static function are two ways to the same number. The first call must
    // not use the number up, or the second would answer one more.
    EXPECT_EQ(type.UnyoTypeID()->ZXGetNewNumber(), GetParam().next);
    EXPECT_EQ(TZXUnyoType::NextUnyoTypeID(), GetParam().next);
}

// The next ID is the largest stored one plus one: {2, 7, 5} gives 8, although 5 was stored last
// and 3 is free. With the reserved type left out, {3, 9999999} gives 4, and the reserved type
// alone gives 1.
INSTANTIATE_TEST_SUITE_P(Numbering, UnyoTypeNumberingTest,
                         ::testing::Values(NumberingCase{"EmptyTable", {}, 1},
                                           NumberingCase{"OnlyTheReservedType", {9999999}, 1},
                                           NumberingCase{"ReservedTypeIsNotCounted", {3, 9999999}, 4},
                                           NumberingCase{"LargestPlusOne", {2, 7, 5}, 8}),
                         [](const ::testing::TestParamInfo<NumberingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UnyoTypeTest, EntriesCreatedInAListTakeTheNextIDAmongTheirSiblings)
{
    TZXUnyoType type;
    auto* first = static_cast<TZXProgram*>(type.ProgramList()->ZXAdd());
    // The ID has to be set before the next entry is added, because the new entry is numbered while
    // it is being added: 40 is the largest among its siblings, so it gets 41.
    first->ProgramID()->SetNumber(40);
    auto* second = static_cast<TZXProgram*>(type.ProgramList()->ZXAdd());
    EXPECT_EQ(second->ProgramID()->Number(), 41);
    // Kinds are numbered within their own program, so the first kind of program 41 starts at 1.
    auto* kind = static_cast<TZXGyomuKbn*>(second->GyomuKbnList()->ZXAdd());
    EXPECT_EQ(kind->GyomuKbnID()->Number(), 1);
}

// A type edited on its own is written back whole, on both engines: every row of the
// six tables is rewritten with 順番 1..n in list order (business kinds per program),
// booleans as "2"/"1", and a failing statement leaves the stored type as it was.
class UnyoTypeSaveTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    UnyoTypeSaveTest()
        : host(GetParam())
    {
    }

    void SetUp() override
    {
        // The host is built in the constructor with the engine of this run. Nothing may touch the
        // database before this check, as the engine may not be available.
        if (!host.available())
            GTEST_SKIP() << host.unavailableReason().toStdString();
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 values (20, '施設', '2', '1', 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別社会資源 values (20, 500)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT利用区分 values (20, 1, '入所', '入', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT利用区分 values (20, 2, 'ショート', 'SS', 2)"));
        // The flags hold '2', '1', null and 'X' side by side, so the save has to turn two
        // unreadable values into a proper "1". Columns not named in the insert are left null.
        host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, "
                                "フォルダ名, モジュール名, FormID, ParamNO, 環境フォルダ名, 環境モジュール名, 環境FormID, "
                                "環境ParamNO, C保存, C取消, C印刷, Cプレビュー, C環境設定, 利用者選択継続, プログラム識別詳細, "
                                "FormID2, 関数名, 順番) values (20, 100, 'ケア記録', 1, 'CARE', 'ZCKiroku.so', 1, 5, 'CARE', "
                                "'ZCEnv.so', 2, 6, '2', '1', null, 'X', '2', '2', '1,3', 8, 'Run', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 順番) "
                                "values (20, 101, '予定', 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT業務区分 values (20, 100, 1, '入所', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT業務区分 values (20, 100, 2, '退所', 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT業務区分 values (20, 101, 7, '予定', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名, フォルダ名, モジュール名, "
                                "FormID, プログラム識別, 順番) values (20, 500, '記録表', 'REP', 'ZRKiroku.so', 4, 2, 1)"));
        // Another type's rows are never touched.
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 values (10, '在宅', '1', '1', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 順番) "
                                "values (10, 100, '在宅記録', 1)"));
    }

    // Each row comes back as one text with its columns joined by '|', so a whole result can be
    // compared with a list of strings.
    QStringList rows(const char* sql) { return db::testing::rows(host.database(), QString::fromUtf8(sql)); }

    // SaveToDB deletes and inserts in many steps and is run inside one transaction, so that a
    // failure halfway can be undone as a whole.
    bool saveInTransaction(TZXUnyoType& type)
    {
        return db::testing::inTransaction(host.database(), [&] { return type.SaveToDB(); });
    }

    testhost::TestHost host;
};

TEST_P(UnyoTypeSaveTest, ASavedTypeIsStoredAgainInItsListOrder)
{
    TZXUnyoType type;
    type.UnyoTypeID()->SetNumber(20);
    ASSERT_TRUE(type.LoadFromDB());
    // The usage kinds and the programs change places, the second program loses its
    // business kind, the first one gets a flag turned off.
    type.RiyoKbnList()->Exchange(0, 1);
    // After this exchange program 101 is at index 0 and program 100 at index 1, which is what the
    // two casts below count on.
    type.ProgramList()->Exchange(0, 1);
    auto* care = static_cast<TZXProgram*>(type.ProgramList()->Items(1));
    care->CEnvSet()->SetValue(false);
    // This removes kind 7, the only kind of program 101. The delete in the save has to take its
    // row away, since no insert will follow for it.
    static_cast<TZXProgram*>(type.ProgramList()->Items(0))->GyomuKbnList()->Delete(0);
    ASSERT_TRUE(saveInTransaction(type));

    // The type's own 順番 stays 2. It is a property of the type and not a place in one of its lists,
    // so saving a single type does not renumber it, and type 10 keeps its row.
    EXPECT_EQ(rows("select 運用種別ID, 運用種別名, 居室情報有無, 食事区分有無, 順番 from GROUPWARE.UT運用種別 "
                   "order by 運用種別ID"),
              QStringList({"10|在宅|1|1|1", "20|施設|2|1|2"}));
    EXPECT_EQ(rows("select 社会資源ID from GROUPWARE.UT運用種別社会資源 where 運用種別ID = 20"), QStringList({"500"}));
    // Usage kind 2 now comes first and gets 順番 1. The IDs stay with their names, and only the
    // places are written anew.
    EXPECT_EQ(rows("select 利用区分ID, 利用区分名, 利用区分略称, 順番 from GROUPWARE.UT利用区分 order by 順番"),
              QStringList({"2|ショート|SS|1", "1|入所|入|2"}));
    EXPECT_EQ(rows("select プログラムID, 順番 from GROUPWARE.UTプログラム where 運用種別ID = 20 order by 順番"),
              QStringList({"101|1", "100|2"}));
    // Every flag is "2" or "1" (the unreadable and the empty ones are false); the
    // program's other columns come back as they were.
    EXPECT_EQ(rows("select C保存, C取消, C印刷, Cプレビュー, C環境設定, 利用者選択継続, 電子回覧可否 "
                   "from GROUPWARE.UTプログラム where 運用種別ID = 20 and プログラムID = 100"),
              QStringList({"2|1|1|1|1|2|1"}));
    // These columns were not touched between load and save. Since the row is deleted and inserted
    // again, a column missing from either the load or the insert would come back empty here.
    EXPECT_EQ(rows("select プログラム名, プログラム識別, フォルダ名, モジュール名, FormID, ParamNO, 環境モジュール名, "
                   "環境FormID, 環境ParamNO, プログラム識別詳細, FormID2, 関数名 from GROUPWARE.UTプログラム "
                   "where 運用種別ID = 20 and プログラムID = 100"),
              QStringList({"ケア記録|1|CARE|ZCKiroku.so|1|5|ZCEnv.so|2|6|1,3|8|Run"}));
    // The kinds of program 100 are numbered 1 and 2 within that program, and no row of program 101
    // is left.
    EXPECT_EQ(rows("select プログラムID, 業務区分ID, 業務区分名, 順番 from GROUPWARE.UT業務区分 where 運用種別ID = 20 "
                   "order by プログラムID, 順番"),
              QStringList({"100|1|入所|1", "100|2|退所|2"}));
    EXPECT_EQ(rows("select レポートID, レポート名, モジュール名, FormID, プログラム識別, 順番 from GROUPWARE.UTレポート"),
              QStringList({"500|記録表|ZRKiroku.so|4|2|1"}));
    EXPECT_EQ(rows("select プログラム名 from GROUPWARE.UTプログラム where 運用種別ID = 10"), QStringList({"在宅記録"}));

    // Read back, the type is what was saved.
    TZXUnyoType again;
    again.UnyoTypeID()->SetNumber(20);
    ASSERT_TRUE(again.LoadFromDB());
    ASSERT_EQ(again.ProgramList()->Count(), 2);
    EXPECT_EQ(again.FindProgram(100)->GyomuKbnList()->Count(), 2);
    // The flag turned off above was '2' in the stored row, so reading false shows that the change
    // was saved and not just kept in the first object.
    EXPECT_FALSE(again.FindProgram(100)->CEnvSet()->Value());
    EXPECT_TRUE(again.FindProgram(100)->RiyosyaSelKeep()->Value());
}

TEST_P(UnyoTypeSaveTest, ANewTypeTakesTheNextIDAndADeletedTypeLeavesNoRow)
{
    // No ID is set, so the save has to find one. The stored types are 10 and 20, which makes the
    // new one 21.
    TZXUnyoType type;
    type.UnyoTypeName()->SetText(QStringLiteral("通所"));
    type.Order()->SetNumber(3);
    type.SigenList()->Add(QStringLiteral("150"));
    // The program and its kind get their IDs when they are added to their lists, 1 each, while the
    // type has no number yet. The rows can then only be written once the save has numbered the
    // type.
    auto* program = static_cast<TZXProgram*>(type.ProgramList()->ZXAdd());
    program->ProgramName()->SetText(QStringLiteral("通所記録"));
    static_cast<TZXGyomuKbn*>(program->GyomuKbnList()->ZXAdd())->GyomuKbnName()->SetText(QStringLiteral("利用"));
    ASSERT_TRUE(saveInTransaction(type));
    EXPECT_EQ(type.UnyoTypeID()->Number(), 21);
    EXPECT_EQ(rows("select 運用種別名, 順番 from GROUPWARE.UT運用種別 where 運用種別ID = 21"), QStringList({"通所|3"}));
    EXPECT_EQ(rows("select プログラムID, 業務区分ID, 業務区分名 from GROUPWARE.UT業務区分 where 運用種別ID = 21"),
              QStringList({"1|1|利用"}));

    TZXUnyoType stored;
    // The type is deleted by its ID alone; nothing is loaded first, so the delete must not depend
    // on what the object's lists hold.
    stored.UnyoTypeID()->SetNumber(20);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return stored.DeleteDB(); }));
    for (const char* table : {"UT運用種別", "UT運用種別社会資源", "UT利用区分", "UTプログラム", "UT業務区分", "UTレポート"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.%1 where 運用種別ID = 20")
                                  .arg(QString::fromUtf8(table))),
                  QStringLiteral("0"))
            << table;
    // Type 10 also has a program with the ID 100, so a delete that went by the program ID without
    // the type would remove it.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.UTプログラム where 運用種別ID = 10")),
              QStringLiteral("1"));
}

TEST_P(UnyoTypeSaveTest, AFailingStatementLeavesTheStoredTypeAsItWas)
{
    TZXUnyoType type;
    type.UnyoTypeID()->SetNumber(20);
    ASSERT_TRUE(type.LoadFromDB());
    type.UnyoTypeName()->SetText(QStringLiteral("施設（改）"));
    // The save is repeated with a different statement failing each time. Six tables give six
    // deletes, and the inserts are one type, one resource, two usage kinds, two programs, three
    // business kinds and one report, ten in all, hence at least 16 failures.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return db::testing::inTransaction(host.database(), [&] { return type.SaveToDB(); });
    });
    // One delete per table, then ten inserts: each of them was made to fail once.
    EXPECT_GE(failures, 16);
    // The new name is stored in the end, so after the failed attempts a run without a failure went
    // through with the same object. The failures have not spoiled the type in memory.
    EXPECT_EQ(host.scalar(QStringLiteral("select 運用種別名 from GROUPWARE.UT運用種別 where 運用種別ID = 20")),
              QStringLiteral("施設（改）"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UnyoTypeSaveTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
