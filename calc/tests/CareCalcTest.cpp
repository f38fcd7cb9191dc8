/*
 * Checks the calculation library as a calling module meets it. A table fixes the type of each
 * listed function at build time; at run time locate() turns each address into a file and a symbol,
 * which are resolved again and compared. Four revision checks are then called both directly and
 * through the resolved address. The remaining tests run loaders against an in-memory database that
 * lacks tables they read, with a scripted message service collecting what they show, and pin down
 * when a database error becomes a message with the result false and when it is raised to the
 * caller.
 */
#include "calc/CareCalc.h"
#include "framework/business/MasterLookups.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>

// The library as the modules see it: every function reached through the one header, with its
// arguments in their order, found by name in the library that holds it; the database-error
// convention every loader and lookup shares.

namespace {

// ---- The contract: each function with its exact type --------------------------------------
// A function whose arguments change order or kind no longer converts to its type here, and
// the test program stops building.

struct Export {
    // The name as written in the source, taken from the macro argument. It is matched against the
    // exported symbol, so it has to stay the function's real name.
    const char* name;
    void* address;
};

// The static_cast does the checking: it selects the overload with exactly this signature, return
// type included, and does not compile if there is none. The reinterpret_cast to void* after it
// only erases the type so that all rows fit one array, and would accept a wrong signature without
// complaint if it stood alone.
#define CALC_EXPORT(function, ...) \
    Export { #function, reinterpret_cast<void*>(static_cast<std::add_pointer_t<__VA_ARGS__>>(&function)) }

using DateTest = bool(int);
using MasterLoad = bool(db::Query&, db::Query&, TMasterInfo&);
using SienInfo34 = bool(db::Query&, const QString&, rtl::TDateTime, const TMasterInfo&, int&, TSienInfo&);
using Santei = bool(TRiyosyaInfo&, TMasterInfo&, TSyukeiInfo*, TOwnedList<TTimeData>&, rtl::TDateTime);
using CopyLine = void(const TTimeData&, TTimeData&);
using CopyList = void(const TOwnedList<TTimeData>&, std::unique_ptr<TOwnedList<TTimeData>>&);
using TimeListStore = bool(db::Query&, db::Query&, int, int, const QString&, rtl::TDateTime, rtl::TDateTime,
                           quint8, TMasterInfo&, int, TRiyosyaInfo&, TOwnedList<TTimeData>&, TFuncParam&);

// A function is covered by the tests below only if it has a row here. Where a function has
// overloads, the type picks the one meant: pOpenSyukanToGekkan and fCreateGekkanProcess are listed
// in the form without the links argument, which is the form the modules call.
const Export kExports[] = {
    CALC_EXPORT(fChkSinTeikyo, DateTest),
    CALC_EXPORT(fChkSinSeikyu, DateTest),
    CALC_EXPORT(fChkSinTeikyo2003, DateTest),
    CALC_EXPORT(fChkSinSeikyu2003, DateTest),
    CALC_EXPORT(fChkSinTeikyo200510, DateTest),
    CALC_EXPORT(fChkSinSeikyu200510, DateTest),
    CALC_EXPORT(fChkSinTeikyo200604, DateTest),
    CALC_EXPORT(fChkSinSeikyu200604, DateTest),
    CALC_EXPORT(fChkSinTeikyo200804, DateTest),
    CALC_EXPORT(fChkSinSeikyu200804, DateTest),
    CALC_EXPORT(fChkSinTeikyo200805, DateTest),
    CALC_EXPORT(fChkSinSeikyu200805, DateTest),
    CALC_EXPORT(fChkSinTeikyo200904, DateTest),
    CALC_EXPORT(fChkSinSeikyu200904, DateTest),
    CALC_EXPORT(fChkSinTeikyo201204, DateTest),
    CALC_EXPORT(fChkSinSeikyu201204, DateTest),
    CALC_EXPORT(fChkSinTeikyo201404, DateTest),
    CALC_EXPORT(fChkSinSeikyu201404, DateTest),
    CALC_EXPORT(fChkSinTeikyo201501, DateTest),
    CALC_EXPORT(fChkSinSeikyu201501, DateTest),
    CALC_EXPORT(fChkSinTeikyo201504, DateTest),
    CALC_EXPORT(fChkSinSeikyu201504, DateTest),
    CALC_EXPORT(fChkSinTeikyo201804, DateTest),
    CALC_EXPORT(fChkSinSeikyu201804, DateTest),
    CALC_EXPORT(fChkSinTeikyo201905, DateTest),
    CALC_EXPORT(fChkSinSeikyu201905, DateTest),
    CALC_EXPORT(fChkSinTeikyo201910, DateTest),
    CALC_EXPORT(fChkSinSeikyu201910, DateTest),
    CALC_EXPORT(fChkSinTeikyo202004, DateTest),
    CALC_EXPORT(fChkSinSeikyu202004, DateTest),

    CALC_EXPORT(fGetMasterInfo, MasterLoad),
    CALC_EXPORT(fReloadMasterInfo, MasterLoad),
    CALC_EXPORT(fGetSigenTukiSanteiList, bool(db::Query&, TMasterInfo&, rtl::TDateTime)),
    CALC_EXPORT(fGetKazokuList, bool(db::Query&, db::Query&, const TRiyosyaInfo&, TOwnedList<TKazoku>&)),
    CALC_EXPORT(fGetHokensyaKServiceList,
                bool(db::Query&, int, TOwnedList<TKaigoService>&, rtl::TDateTime, rtl::TDateTime)),
    CALC_EXPORT(fGetRiyosyaInfo, bool(db::Query&, const QString&, TRiyosyaInfo&, rtl::TDateTime, int, int)),
    CALC_EXPORT(fSearchYokaigoInfo, bool(const TOwnedList<TYokaigoInfo>*, TYokaigoInfo&)),
    CALC_EXPORT(fGetSienInfo, bool(db::Query&, int, int, TSienInfo&)),
    CALC_EXPORT(fGetSienInfo2,
                bool(db::Query&, const QString&, TSienInfo&, rtl::TDateTime, const TMasterInfo&)),
    CALC_EXPORT(fGetSienInfo3, SienInfo34),
    CALC_EXPORT(fGetSienInfo4, SienInfo34),
    CALC_EXPORT(fGetSienInfoNEW_ForService,
                bool(db::Query&, int, int, int, const QString&, rtl::TDateTime, int, const TMasterInfo&,
                     int&, TSienInfo&)),
    CALC_EXPORT(fGetKaigoService, bool(const QString&, int, const TKaigoService*&, rtl::TDateTime,
                                       const std::vector<TKaigoService*>&)),
    CALC_EXPORT(fCalcTensu,
                bool(const TRiyosyaInfo&, const TMasterInfo&, TTimeData&, TOwnedList<TTokuchiService>&)),
    CALC_EXPORT(fCalcTensu2, bool(const TRiyosyaInfo&, const TMasterInfo&, TTimeData&)),
    CALC_EXPORT(fCalcSantei, Santei),
    CALC_EXPORT(fCalcSantei_NoClearTime, Santei),
    CALC_EXPORT(fGetSyukeiInfo, bool(TRiyosyaInfo&, TOwnedList<TTimeData>&, const TMasterInfo&, TSyukeiInfo&,
                                     TOwnedList<TTokuchiService>&, const TSyukeiLinks&)),
    CALC_EXPORT(AddHSyukeiMeisai,
                bool(const TTimeData&, const QString&, const QString&, int, const QString&, const TService&,
                     const TMasterInfo&, const TRiyosyaInfo&, TSyukeiInfo&)),
    CALC_EXPORT(AddTSyukeiMeisai,
                bool(TTimeData&, const QString&, int, const QString&, const TService&, const TMasterInfo&,
                     const TRiyosyaInfo&, int&, TSyukeiInfo&)),
    CALC_EXPORT(AddTPSyukeiMeisai, bool(int, int, const QString&, int, const QString&, const TService&,
                                        const TMasterInfo&, TSyukeiInfo&)),
    CALC_EXPORT(fYusenJuniMake,
                int(const TMasterInfo&, TOwnedList<THSyukeiMeisai>&, TOwnedList<TYusen>&)),
    CALC_EXPORT(fTYusenJuniMake,
                int(const TMasterInfo&, TOwnedList<TTSyukeiMeisai>&, TOwnedList<TYusen>&)),
    CALC_EXPORT(fHoumonWarifuri,
                bool(THSyukei&, const TOwnedList<TSyuruiSyukei>&, const TOwnedList<TYusen>&,
                     TOwnedList<THSyukeiMeisai>&, const TMasterInfo&, rtl::TDateTime)),
    CALC_EXPORT(fHoumonSyukei,
                bool(TSyukeiInfo&, TOwnedList<THSyukeiMeisai>&, TOwnedList<TTimeData>&, const TRiyosyaInfo&,
                     int, int, bool, bool, const TMasterInfo&)),
    CALC_EXPORT(fTankiGendoGaiGet, bool(const TOwnedList<TTimeData>&, TSyukeiInfo&)),
    CALC_EXPORT(fTankiSyukei, bool(TSyukeiInfo&, const TMasterInfo&, int)),
    CALC_EXPORT(pCopyTimeData, CopyLine),
    CALC_EXPORT(pCopyAllTimeData, CopyLine),
    CALC_EXPORT(pCopyTimeList, CopyList),
    CALC_EXPORT(pCopyAllTimeList, CopyList),
    CALC_EXPORT(pRestoreAllTimeList, void(const TOwnedList<TTimeData>&, TOwnedList<TTimeData>&)),
    CALC_EXPORT(fTimeListSort, void(TOwnedList<TTimeData>&)),
    CALC_EXPORT(pFurikaeKeisan,
                void(int, int, int, rtl::TDateTime, int, int&, int&, int&, int&, int&, int&)),

    CALC_EXPORT(fLoadTimeList, TimeListStore),
    CALC_EXPORT(fSaveTimeList, TimeListStore),
    CALC_EXPORT(fLoadYusenList, bool(db::Query&, const TRiyosyaInfo&, TSyukeiInfo&, int, int)),
    CALC_EXPORT(fSaveYusenList, bool(db::Query&, const TRiyosyaInfo&, const TSyukeiInfo&, int, int)),
    CALC_EXPORT(fLoadYusenListJ, bool(db::Query&, const TRiyosyaInfo&, TSyukeiInfo&)),
    CALC_EXPORT(pCopyYusenList, void(const TSyukeiInfo&, TSyukeiInfo&)),
    CALC_EXPORT(fMonthTimeChk, int(int, const TRiyosyaInfo&, const TMasterInfo&, TOwnedList<TTimeData>&,
                                   const TSyukeiInfo&, bool, const TTimeData*&, QString&, int&)),
    CALC_EXPORT(fCheckGekkanTime, int(int, const QString&, const TMasterInfo&, const TOwnedList<TTimeData>&,
                                      const TTimeData*&, QString&)),
    CALC_EXPORT(fCheckTimeDup,
                bool(const TTimeData&, const QWidget*, const TMasterInfo&, const TOwnedList<TTimeData>&)),
    CALC_EXPORT(fGetTimePos, int(int, const QString&, const QString&)),
    CALC_EXPORT(fCheckTimeSet, bool(const std::vector<TSigen*>&, int)),
    CALC_EXPORT(pOpenSyukanToGekkan,
                void(const TOwnedList<TTimeData>&, TMasterInfo&, TRiyosyaInfo&, rtl::TDateTime, rtl::TDateTime,
                     int, const carecalc::TPatternOrder&, TOwnedList<TTimeData>&)),
    CALC_EXPORT(fCreateGekkanProcess,
                bool(db::Query&, db::Query&, int, int, const QString&, TRiyosyaInfo&, TMasterInfo&, int,
                     rtl::TDateTime, rtl::TDateTime, quint8, const carecalc::TPatternOrder&,
                     const TOwnedList<TTimeData>&, TOwnedList<TTimeData>&, int, TFuncParam&)),
    CALC_EXPORT(fGetRangeSyukei,
                bool(db::Query&, int, const QString&, rtl::TDateTime, rtl::TDateTime, TMasterInfo&, int,
                     TOwnedList<TTimeData>&, TOwnedList<TMonthSyukei>&, int)),
    CALC_EXPORT(fAddServiceList2,
                bool(const TTimeData&, const TMasterInfo&, TOwnedList<TServiceTeikyoItem>&)),
    CALC_EXPORT(fRiyoHyoSort, bool(TOwnedList<TServiceTeikyoItem>&, TOwnedList<TServiceTeikyoItem>&,
                                   const TMasterInfo&)),
    CALC_EXPORT(pNewRiyoHyoSort, void(int, TOwnedList<TServiceTeikyoItem>&, const TMasterInfo&)),
    CALC_EXPORT(fCalcRuikeiHi, int(db::Query&, const TRiyosyaInfo&, int, int)),
    CALC_EXPORT(fGetPrintFukushiYogu, int(const TMasterInfo&, const TSyukeiInfo&, TFukushiYoguPrint&)),
    CALC_EXPORT(fGetPrintFukushiYogu1, int(const TMasterInfo&, const TRiyosyaInfo&, TOwnedList<TTimeData>&,
                                           TFukushiYoguPrint&)),
    CALC_EXPORT(fMakeBetuKeikaku, bool(db::Query&, int, TRiyosyaInfo&, TMasterInfo&, const TSyukeiInfo&,
                                       TOwnedList<TTimeData>&, TOwnedList<TSyukeiInfo>&)),
    CALC_EXPORT(fMakeBetuJisseki,
                bool(db::Query&, int, TRiyosyaInfo&, TMasterInfo&, const TSyukeiInfo&, TOwnedList<TTimeData>&,
                     TOwnedList<TTimeData>&, rtl::TDateTime, rtl::TDateTime, TOwnedList<TSyukeiInfo>&)),
    CALC_EXPORT(fMakeBetuPrint, bool(const TMasterInfo&, TSyukeiInfo&, const TRiyosyaInfo&,
                                     TOwnedList<TTimeData>&, TSyukeiInfo&, TOwnedList<TSyukeiInfo>&)),
    CALC_EXPORT(fGetPrintPlanBetu2,
                bool(const TMasterInfo&, TSyukeiInfo&, TSyukeiInfo&, TOwnedList<TSyukeiInfo>&)),
};

#undef CALC_EXPORT

// The file that holds a function and the name it is exported by.
struct Location {
    // The path as the dynamic loader reports it, which is what the tests use to open the same
    // library again.
    QString file;
    // The name in the library's symbol table, mangled for a function with C++ linkage. Lookups
    // must use this and not the source name.
    QByteArray symbol;
};

// Asks the dynamic loader which library and symbol an address belongs to. A failed lookup and an
// address without an exported symbol both give an empty Location, so callers recognise failure by
// the empty symbol. The strings are copied, so the result does not depend on the loader's own
// memory.
Location locate(void* address)
{
    Dl_info info{};
    // dladdr returns 0 when the address lies in no loaded object. It can also succeed and leave
    // dli_sname null when the object is known but no symbol matches, so the return value alone is
    // not enough.
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_sname == nullptr)
        return {};
    return {QString::fromLocal8Bit(info.dli_fname), QByteArray(info.dli_sname)};
}

// Goes the full circle for each row: address to symbol, symbol back to address. The ASSERT checks
// leave the whole test at the first failing row, since the checks after them need a symbol and an
// opened library; the EXPECT checks let the loop go on to the next row.
TEST(CalculationLibrary, EveryFunctionIsExportedByNameFromTheLibraryThatHoldsIt)
{
    for (const Export& entry : kExports) {
        // Adds the function's name to any failure message below, which would otherwise not tell
        // which row of the table failed.
        SCOPED_TRACE(entry.name);
        const Location where = locate(entry.address);
        ASSERT_FALSE(where.symbol.isEmpty()) << "no exported name";
        // The care-service lookup belongs to the master object's unit; the rest to carecalc.
        const QString library = QFileInfo(where.file).fileName();
        // With a QByteArray on one side this compares the characters. Two plain char pointers
        // would be compared by address.
        if (QByteArrayLiteral("fGetKaigoService") == entry.name)
            EXPECT_TRUE(library.contains(QStringLiteral("tessivane_framework"))) << qPrintable(library);
        else
            EXPECT_TRUE(library.contains(QStringLiteral("carecalc"))) << qPrintable(library);
        // Contains, not equals, because a C++ symbol also encodes the parameters: under the
        // Itanium rules fChkSinTeikyo201204(int) becomes _Z19fChkSinTeikyo201204i, where 19 is the
        // length of the name and i stands for int.
        EXPECT_TRUE(where.symbol.contains(entry.name)) << where.symbol.constData();

        // The library is already in the process, and opening it again by the same path gives the
        // copy already loaded. That is why the resolved address can be compared with the one taken
        // directly.
        os::SharedLibrary loaded(where.file);
        ASSERT_TRUE(loaded.isLoaded()) << qPrintable(loaded.errorText());
        EXPECT_EQ(loaded.resolve(where.symbol.constData()), entry.address) << qPrintable(loaded.errorText());
    }
}

// ---- Calls through the library's exports ---------------------------------------------------

struct RevisionCase {
    // Becomes part of the test name, so it may hold only letters and digits and must differ
    // between the cases.
    const char* name;
    bool (*direct)(int);
    // The first month, as yyyymm, for which the check answers true.
    int threshold;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes. It must stay in the namespace of RevisionCase to be found.
void PrintTo(const RevisionCase& revision, std::ostream* out)
{
    *out << revision.name;
}

class RevisionThroughTheExport : public ::testing::TestWithParam<RevisionCase> {};

// The library's own units ask these revisions; a call that goes through the export found
// by name gives what the direct call gives, on both sides of the threshold.
TEST_P(RevisionThroughTheExport, GivesTheSameAnswerAsTheDirectCall)
{
    const RevisionCase& revision = GetParam();
    // The symbol is derived from the function's address, so the test needs no mangled name of its
    // own and keeps working if the mangling differs between compilers.
    const Location where = locate(reinterpret_cast<void*>(revision.direct));
    os::SharedLibrary library(where.file);
    auto* exported = library.resolveFunction<bool(int)>(where.symbol.constData());
    // Asserted, because the loop below calls through this pointer and a null one would crash the
    // test program.
    ASSERT_NE(exported, nullptr) << qPrintable(library.errorText());

    const int year = revision.threshold / 100;
    const int month = revision.threshold % 100;
    // The month before the threshold, with the turn of the year handled: 201204 gives 201203,
    // while 201501 gives (2015 - 1) * 100 + 12 = 201412, where plain subtraction would give
    // 201500, which is no month.
    const int before = month == 1 ? (year - 1) * 100 + 12 : revision.threshold - 1;
    // Both sides of the threshold plus two extremes. For 201204 the values are 0, 201203, 201204,
    // 201205 and 999912, and the expected answers are false, false, true, true, true. The
    // threshold month itself counts as reached.
    for (const int yyyymm : {0, before, revision.threshold, revision.threshold + 1, 999912}) {
        SCOPED_TRACE(yyyymm);
        const bool expected = yyyymm >= revision.threshold;
        EXPECT_EQ(revision.direct(yyyymm), expected);
        EXPECT_EQ(exported(yyyymm), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    InnerCalls, RevisionThroughTheExport,
    ::testing::Values(RevisionCase{"April2012", &fChkSinTeikyo201204, 201204},
                      RevisionCase{"April2009", &fChkSinTeikyo200904, 200904},
                      RevisionCase{"October2005", &fChkSinTeikyo200510, 200510},
                      RevisionCase{"April2006", &fChkSinTeikyo200604, 200604}),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.name); });

// ---- The database-error convention ----------------------------------------------------------

const QString kCaption = QStringLiteral("介護給付費点数計算");

// A database without any table: every statement of a loader fails with ORA-00942.
class DatabaseErrors : public ::testing::Test {
protected:
    // Declared before the two queries because they are built on it; members are destroyed in
    // reverse order, so the queries go first. The fixture is created anew for each test, so tables
    // made in one test do not reach another.
    db::Database database{QStringLiteral("TESSIVANE"), db::ConnectionParameters::inMemory()};
    db::Query query{database};
    // A second query for the loaders that take two, such as fGetKazokuList and fGetMasterInfo.
    db::Query second{database};
    ui::ScriptedMessageService messages;
    // Must stay below the service it refers to, so that it is destroyed before it. The messages
    // that the loaders show while it exists are what the tests read from the service.
    ui::ScopedMessageService guard{messages};
};

struct FailingCall {
    const char* name;
    // Takes both queries so that loaders with one query and loaders with two fit the same table; a
    // lambda that needs only one leaves the second unnamed.
    std::function<bool(db::Query&, db::Query&)> call;
    QString caption;  // empty: the loader shows none of its own
    // The last line of the message, naming the data that could not be read.
    QString subject;
};

void PrintTo(const FailingCall& failing, std::ostream* out)
{
    *out << failing.name;
}

// Uses WithParamInterface and not TestWithParam because the fixture already derives from
// testing::Test, and TestWithParam would bring in that base a second time.
class FailingLoader : public DatabaseErrors, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(FailingLoader, ShowsTheNativeCodeAndTheSubjectAndGivesFalse)
{
    const FailingCall& failing = GetParam();
    EXPECT_FALSE(failing.call(query, second));
    // Exactly one message: a loader that carried on after its first failed statement, or whose
    // caller reported the same error again, would show more. Asserted because lastMessage() needs
    // at least one.
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& shown = messages.lastMessage();
    EXPECT_EQ(shown.kind, ui::MessageKind::Error);
    // For a loader without a caption of its own, the test requires only that the calculation's
    // caption is not used and leaves open what is shown instead.
    if (failing.caption.isEmpty())
        EXPECT_NE(shown.caption, kCaption);
    else
        EXPECT_EQ(shown.caption, failing.caption);
    // The whole text is compared: the fixed sentence, the native code in five digits (942 becomes
    // ORA-00942) and the subject, each on its own line.
    EXPECT_EQ(shown.text, QStringLiteral("データの読み込み中にデータベースのエラーが発生しました。\nORA-00942\n")
                              + failing.subject);
}

// No table exists when these calls run, so the expected subject is that of the statement that
// fails first. A loader that starts reading from a different table needs a different subject here.
std::vector<FailingCall> failingCalls()
{
    // The lambdas capture this by value because they run long after this function has returned; a
    // reference would dangle by then.
    const rtl::TDateTime june = rtl::encodeDate(2024, 6, 15);
    return {
        {"AgencyAndStaff",
         [](db::Query& query, db::Query&) {
             TSienInfo info;
             return fGetSienInfo(query, 103, 1, info);
         },
         kCaption, QStringLiteral("サービス機関")},
        {"CarePlanningOfTheUsageHistory",
         [june](db::Query& query, db::Query&) {
             TSienInfo info;
             const TMasterInfo master;
             return fGetSienInfo2(query, QStringLiteral("0000001"), info, june, master);
         },
         kCaption, QStringLiteral("サービス機関")},
        {"UnitPricesOfTheMonth",
         [june](db::Query& query, db::Query&) {
             TMasterInfo master;
             return fGetSigenTukiSanteiList(query, master, june);
         },
         kCaption, QStringLiteral("社会資源別単価マスタ")},
        {"FamilyMembers",
         [](db::Query& query, db::Query& second) {
             TRiyosyaInfo recipient;
             // The ID fills 15 characters, the width of the ＩＤ番号 columns created in the family
             // test below.
             recipient.RiyosyaID = QStringLiteral("0000001********");
             TOwnedList<TKazoku> family;
             return fGetKazokuList(query, second, recipient, family);
         },
         kCaption, QStringLiteral("家族状況")},
        {"InsurerUnits",
         [june](db::Query& query, db::Query&) {
             TOwnedList<TKaigoService> units;
             return fGetHokensyaKServiceList(query, 0, units, june, june);
         },
         kCaption, QStringLiteral("M市町村介護サービス")},
        {"MasterCache",
         [](db::Query& query, db::Query& second) {
             TMasterInfo master;
             return fGetMasterInfo(query, second, master);
         },
         kCaption, QStringLiteral("M環境設定")},
        // The certification is given, so the first statement the loader runs reads the
        // recipient master; the recipient loader shows no caption of its own.
        {"RecipientMaster",
         [june](db::Query& query, db::Query&) {
             TRiyosyaInfo recipient;
             recipient.NinteiSeqNo = 1;
             return fGetRiyosyaInfo(query, QStringLiteral("0000001********"), recipient, june, 0, 0);
         },
         QString(), QStringLiteral("要介護者マスタ")},
    };
}

INSTANTIATE_TEST_SUITE_P(MissingTables, FailingLoader, ::testing::ValuesIn(failingCalls()),
                         [](const ::testing::TestParamInfo<FailingCall>& info) {
                             // The case's name replaces the running number GoogleTest would use,
                             // so a failing loader can be read off the test name and selected with
                             // a filter.
                             return std::string(info.param.name);
                         });

TEST_F(DatabaseErrors, TheNativeCodeIsThatOfTheLastEntryOfTheError)
{
    // Two entries with different codes, so the text shows which one was taken: 942 comes first and
    // 6512 last, and the message must say ORA-06512.
    const db::EngineError error({{QStringLiteral("ORA-00942: table or view does not exist"), 942},
                                 {QStringLiteral("ORA-06512: at line 1"), 6512}});
    ShowCalcDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("月間利用計画"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().caption, kCaption);
    // The line breaks belong to the expected text: they prove that the code stands on a line of
    // its own with the subject directly below it.
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("\nORA-06512\n月間利用計画")))
        << qPrintable(messages.lastMessage().text);

    // A code below five digits is padded with zeros.
    ShowCalcDatabaseError(QStringLiteral("M3019"), kCaption, db::engineError(1, QStringLiteral("duplicate")),
                          QStringLiteral("月間利用計画"));
    // This is the second message of the test, hence lastMessage(). Code 1 is filled up to 00001.
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("\nORA-00001\n")))
        << qPrintable(messages.lastMessage().text);
}

// Shows that a failed load is not rolled back: the result is false, yet the list holds the
// caller's entry and the rows read so far. A caller that needs all or nothing has to discard the
// list itself.
TEST_F(DatabaseErrors, RowsAppendedBeforeTheFailingStepStayInTheCallersList)
{
    // The family table is there, the care-time table is not.
    for (const char* sql : {"create table BASIC.要介護者マスタ (ＩＤ番号 varchar2(15))",
                            "create table BASIC.家族状況 (ＩＤ番号 varchar2(15), 家族ＣＤ number(5),"
                            " 氏名姓 varchar2(20), 氏名名 varchar2(20), 続柄 varchar2(10))",
                            "insert into BASIC.要介護者マスタ values ('0000001********')",
                            "insert into BASIC.家族状況 values ('0000001********', 1, '山田', '太郎', '長男')",
                            "insert into BASIC.家族状況 values ('0000001********', 2, '山田', '次郎', null)"}) {
        // The order of the statements matters, as each table has to exist before its rows are
        // inserted. The last row leaves the relation null to cover the name without a prefix.
        query.setSql(QString::fromUtf8(sql));
        query.execute();
    }
    TRiyosyaInfo recipient;
    recipient.RiyosyaID = QStringLiteral("0000001********");
    TOwnedList<TKazoku> family;
    family.push_back(std::make_unique<TKazoku>());  // the caller's own entry is kept too

    EXPECT_FALSE(fGetKazokuList(query, second, recipient, family));
    ASSERT_EQ(messages.messages().size(), 1u);
    // The error text ends with the care-time table, so the recipient and family reads succeeded
    // and the failure came at the later step this test is about.
    EXPECT_TRUE(messages.lastMessage().text.endsWith(QStringLiteral("ORA-00942\n介護可能時間")))
        << qPrintable(messages.lastMessage().text);
    // One entry of the caller plus two family rows. It is asserted because the lines below index
    // the list up to 2.
    ASSERT_EQ(family.size(), 3u);
    // The relation is put in parentheses before the family and given names. In the next row the
    // relation is null, and the parentheses disappear with it.
    EXPECT_EQ(family[1]->KazokuName, QStringLiteral("(長男)山田 太郎"));
    EXPECT_EQ(family[2]->KazokuName, QStringLiteral("山田 次郎"));
    // The family member is in the list although the care times could not be read, so an empty
    // care-time list after a false result does not mean that none are stored.
    EXPECT_TRUE(family[2]->KaigoKanoList.empty());
}

// A failure that is not the engine's (here a query without a database) is not turned into a
// message: it reaches the caller as it was raised.
TEST_F(DatabaseErrors, AnErrorThatIsNotTheEnginesReachesTheCaller)
{
    // A default-constructed query has no database, so the failure arises before any statement
    // reaches the engine and carries no native code to show.
    db::Query detached;
    TSienInfo info;
    EXPECT_THROW(fGetSienInfo(detached, 103, 1, info), db::DatabaseError);
    TMasterInfo master;
    EXPECT_THROW(fGetSigenTukiSanteiList(detached, master, rtl::encodeDate(2024, 6, 1)), db::DatabaseError);
    TRiyosyaInfo recipient;
    // With the certification given, the loader goes straight to the recipient master, the step
    // whose engine errors do become a message in the RecipientMaster case above. Here even that
    // step has to let the error pass.
    recipient.NinteiSeqNo = 1;
    EXPECT_THROW(fGetRiyosyaInfo(detached, QStringLiteral("0000001********"), recipient,
                                 rtl::encodeDate(2024, 6, 1), 0, 0),
                 db::DatabaseError);
    // Checked once after all three calls: none of them may show a message in addition to raising
    // the error.
    EXPECT_TRUE(messages.messages().empty());
}

// The recipient loader's choice of the certification lets its database error through.
TEST_F(DatabaseErrors, TheCertificationChoiceOfTheRecipientLoaderLetsItsErrorThrough)
{
    TRiyosyaInfo recipient;
    // With -1 the loader has to choose the certification itself, and that step runs first. The
    // same missing tables that give a message and false when the number is 1 therefore raise an
    // exception here, so callers have to be ready for both outcomes.
    recipient.NinteiSeqNo = -1;
    // Written out instead of EXPECT_THROW because the native code of the caught error is examined
    // as well.
    try {
        fGetRiyosyaInfo(query, QStringLiteral("0000001********"), recipient, rtl::encodeDate(2024, 6, 1), 0, 0);
        // Reached only if the loader returns normally, whatever its result. Without this line such
        // a return would skip the handler and go unnoticed there.
        FAIL() << "no error reached the caller";
    } catch (const db::EngineError& error) {
        EXPECT_EQ(error.nativeCode(), db::oracle_code::TableOrViewMissing);
    }
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
