// The recipient data document, loaded and saved back by its screen, holds against the
// other workstations: two workstations save and delete copies of one stored document
// (see GuardedRecordCases.h), its remarks and its case records.

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Builds a new, unloaded document with the same key on every call, so that copies held by two
// workstations mean one stored document. The case below uses it twice: to store the first version
// and as the factory for further copies. The time span tsDate goes with the single date, 10 May,
// which is separate from the event date, 31 May.
std::unique_ptr<TZVRiyosyaDataSakusei> document()
{
    auto doc = std::make_unique<TZVRiyosyaDataSakusei>();
    TZXOpenKey& key = *doc->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXEnvVersion()->SetNumber(1);
    key.ZXUserID()->SetNumber(101);
    key.ZXUnyoTypeID()->SetNumber(90);
    key.ZXSubjectID()->SetNumber(skRecipient);
    key.ZXRiyosyaID()->SetText(QStringLiteral("0000000042*****"));
    key.ZXEventDate()->SetDate(rtl::encodeDate(2026, 5, 31));
    key.ZXEventID()->SetNumber(1);
    key.ZXTimeSpanID()->SetNumber(tsDate);
    key.ZXDate()->SetDate(rtl::encodeDate(2026, 5, 10));
    return doc;
}

// A day's document with its remarks and one case record; the first variant changes the
// case record only.
const zxtest::GuardedRecordCase kDocument{
    "RecipientDataDocument",
    [](testhost::TestHost& AHost) {
        for (const char* schema : {"BASIC", "GROUPWARE", "DAY"})
            AHost.loadSchema(QString::fromUtf8(schema));
        // The group, project and type 90 match the key set in document(), as do the task's IDs in
        // the next row.
        AHost.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 90)"));
        AHost.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) "
                                 "values (1, 2, 3, '利用者提供記録')"));
        auto doc = document();
        doc->Biko->SetText(QStringLiteral("特記なし"));
        auto& entry = *zx::zx_cast<TZVRiyosyaCaseKiroku>(doc->RiyosyaCaseKirokuList->ZXAdd());
        entry.KirokuDate->SetDate(rtl::encodeDate(2026, 5, 10));
        entry.Naiyo->SetText(QStringLiteral("家族より電話あり"));
        // The save runs in a transaction opened here. If it fails, the assertion leaves the lambda
        // before the commit.
        AHost.database().startTransaction();
        ASSERT_TRUE(doc->SaveToDB());
        AHost.database().commit();
    },
    [] { return std::unique_ptr<TZXBasic>(document()); },
    [](TZXBasic& ARecord, int AVariant) {
        // The cast holds because the records passed in come from the factory just above.
        auto& doc = static_cast<TZVRiyosyaDataSakusei&>(ARecord);
        // Variant 1 falls back to the remarks when the document has no case record, so a variant
        // always changes something to be saved. Variant 2 writes "備考2", which keeps the variants
        // apart.
        if (AVariant == 1 && doc.RiyosyaCaseKirokuList->Count() > 0)
            doc.CaseKiroku(0)->Naiyo->SetText(QStringLiteral("本人より相談あり"));
        else
            doc.Biko->SetText(QStringLiteral("備考%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.RC利用者提供記録"), QStringLiteral("GROUPWARE.RC利用者提供ケース")},
};

const zxtest::GuardedRecordCase kCases[] = {kDocument};

using DocumentGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(DocumentGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, DocumentGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
