// The records of the core that a screen loads and saves back hold against the other
// workstations: an operation group with its projects, the search keys of a phrase class,
// a phrase copied out of its search as the phrase menu counts its use; two workstations save and delete copies of one stored record (see GuardedRecordCases.h).

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXTeikeiBun.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/HostCoreServices.h"

#include <gtest/gtest.h>

namespace {

// The group's statements run through the core services; installed once for the run (the
// workstations of a test are copies of its program and have them too).
void installServices()
{
    static HostCoreServices services;
    static const bool installed = (zx::installCoreServices(&services), true);
    (void)installed;
}

std::unique_ptr<TZXUnyoGroup> group()
{
    installServices();
    auto record = std::make_unique<TZXUnyoGroup>();
    record->UnyoGroupID()->SetNumber(4);
    return record;
}

// A group with one project; the first variant changes the project only.
const zxtest::GuardedRecordCase kGroup{
    "OperationGroup",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        auto record = group();
        record->SetDataStatus(dsNewData);
        record->UnyoGroupName()->SetText(QStringLiteral("本館グループ"));
        record->UnyoGroupRyakuName()->SetText(QStringLiteral("本館"));
        auto* project = static_cast<TZXUnyoProject*>(record->UnyoProjectList()->ZXAdd());
        project->UnyoTypeID()->SetNumber(20);
        project->UnyoProjectName()->SetText(QStringLiteral("特養本体"));
        AHost.database().startTransaction();
        ASSERT_TRUE(record->SaveToDB());
        AHost.database().commit();
    },
    [] { return std::unique_ptr<TZXBasic>(group()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = static_cast<TZXUnyoGroup&>(ARecord);
        if (AVariant == 1 && record.UnyoProjectList()->Count() > 0)
            static_cast<TZXUnyoProject*>(record.UnyoProjectList()->Items(0))->UnyoProjectName()->SetText(QStringLiteral("別館"));
        else
            record.UnyoGroupName()->SetText(QStringLiteral("グループ%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.UG運用グループ"), QStringLiteral("GROUPWARE.UG運用事業")},
};

std::unique_ptr<TZXTeikeiKensakuM> searchKeys()
{
    installServices();
    auto record = std::make_unique<TZXTeikeiKensakuM>();
    record->CAccessKey()->SetText(QStringLiteral("KIROKU"));
    record->CKensakuBunrui()->SetText(QStringLiteral("1"));
    return record;
}

// The search keys of one access key and class, one row each.
const zxtest::GuardedRecordCase kSearchKeys{
    "PhraseSearchKeys",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        auto record = searchKeys();
        for (const char* name : {"食事", "入浴"}) {
            auto* entry = static_cast<TZXCodeName*>(record->CodeList()->ZXAdd());
            entry->Code()->SetText(QString::fromUtf8(name));
            entry->Name()->SetText(QString::fromUtf8(name));
        }
        AHost.database().startTransaction();
        ASSERT_TRUE(record->SaveToDB());
        AHost.database().commit();
    },
    [] { return std::unique_ptr<TZXBasic>(searchKeys()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = static_cast<TZXTeikeiKensakuM&>(ARecord);
        if (record.CodeList()->Count() > 0)
            static_cast<TZXCodeName*>(record.CodeList()->Items(0))->Name()->SetText(QStringLiteral("名称%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.M定型文検索キー")},
};

const QString kPhraseKey = QStringLiteral("ケア記録.特記事項");
constexpr int kPhraseSeqNo = 7;

// A public phrase of the access key; the phrase menu reads it as a row of its search.
std::unique_ptr<TZXTeikeiBun> phrase()
{
    installServices();
    auto record = std::make_unique<TZXTeikeiBun>();
    record->ZXOpenKey()->ZXRirekiNO()->SetNumber(kPhraseSeqNo);
    record->AccessKey()->SetText(kPhraseKey);
    return record;
}

// The phrase as a row of its search, copied as a screen copies a listed record.
std::unique_ptr<TZXBasic> listedPhrase()
{
    installServices();
    TZXTeikeiKosei search;
    search.AccessKey()->SetText(kPhraseKey);
    if (!search.LoadTeikeiBunList())
        return nullptr;
    for (int index = 0; index < search.TeikeiBunList()->Count(); ++index) {
        if (search.TeikeiBun(index)->ZXOpenKey()->ZXRirekiNO()->Number() == kPhraseSeqNo) {
            auto copy = std::make_unique<TZXTeikeiBun>();
            copy->Assign(search.TeikeiBun(index));
            return copy;
        }
    }
    return nullptr;
}

const zxtest::GuardedRecordCase kPhrase{
    "ListedPhrase",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        auto record = phrase();
        record->SetDataStatus(dsNewData);
        record->TeikeiBun()->SetText(QStringLiteral("食事は全量摂取された。"));
        record->IsKokai()->SetValue(true);
        ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return record->SaveToDB(); }));
    },
    [] { return std::unique_ptr<TZXBasic>(phrase()); },
    [](TZXBasic& ARecord, int AVariant) {
        static_cast<TZXTeikeiBun&>(ARecord).TeikeiBun()->SetText(QStringLiteral("定型文%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.M定型文データ")},
    listedPhrase,
};

const zxtest::GuardedRecordCase kCases[] = {kGroup, kSearchKeys, kPhrase};

using CoreGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(CoreGuardTest)

// A copy that is only read where it is held reads the record's rows without the stored
// version, and its save and delete are refused with nothing written.
TEST_P(CoreGuardTest, AReadOnlyCopyReadsOnlyItsRowsAndIsNeverWritten)
{
    std::unique_ptr<TZXBasic> copy;
    if (recordCase().Load) {
        // Read through a list rather than by its own load: only the writes are at stake.
        copy = loaded();
        ASSERT_NE(copy, nullptr);
        copy->SetReadOnlyCopy();
    } else {
        QStringList guarded;
        QStringList readOnly;
        const std::unique_ptr<TZXBasic> plain = recordCase().Make();
        host.database().setStatementHook([&](const QString& sql) { guarded << sql; });
        const bool plainRead = plain->LoadFromDB();
        copy = recordCase().Make();
        copy->SetReadOnlyCopy();
        host.database().setStatementHook([&](const QString& sql) { readOnly << sql; });
        const bool copyRead = copy->LoadFromDB();
        host.database().setStatementHook({});
        ASSERT_TRUE(plainRead);
        ASSERT_TRUE(copyRead);
        EXPECT_LT(readOnly.size(), guarded.size()) << "no statement of the version";
        for (const QString& sql : readOnly)
            EXPECT_TRUE(guarded.contains(sql)) << "a statement of the guarded load: " << qPrintable(sql);
    }

    const QString before = stored();
    recordCase().Change(*copy, 1);
    EXPECT_FALSE(save(*copy));
    EXPECT_FALSE(remove(*copy));
    EXPECT_EQ(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(Records, CoreGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
