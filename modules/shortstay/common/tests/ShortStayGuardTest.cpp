// The short-stay records as two workstations meet them (see GuardedRecordCases.h): a
// recipient's quarter (its registration and days) and an office's calculation-item
// entry; a copy loaded before another workstation saved the record is refused when it is
// saved or deleted and writes nothing, two saves at once store one, and the copy that
// saved saves again.

#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/ZOSanteiKoumokuM.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

// Describes two kinds of record to the shared guarded-record tests, which are then run for each
// case on each engine. A case holds a function that seeds the database, one that builds a record
// carrying just its key, one that changes a loaded copy according to a variant number, and the
// tables concerned. The seed and the key builder must name the same record, so this ID has to
// match the literal in the seeding SQL.
const QString kRecipient = QStringLiteral("100000000000005");

// Sets only the key: office, programme, fiscal year, quarter and recipient. All five must equal
// the values in the two inserts below, or the load finds other data.
std::unique_ptr<TZXBasic> quarter()
{
    auto record = std::make_unique<TZORiyoJisseki>();
    record->JigyosyoCD()->SetNumber(1);
    record->JigyoKbn()->SetText(QStringLiteral("1"));
    record->Nendo()->SetNumber(2024);
    record->SihankiKbn()->SetText(QStringLiteral("1"));
    record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    return record;
}

std::unique_ptr<TZXBasic> entry()
{
    auto record = std::make_unique<TZOSanteiKoumokuM>();
    record->JigyosyoCD()->SetNumber(7);
    // The number is fixed in advance, which holds only because the seed checks that its save
    // received number 1.
    record->ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    return record;
}

const GuardedRecordCase kCases[] = {
    // The first workstation's change adds a day with transport, the second's changes
    // the registration only.
    {"RecipientQuarter",
     [](testhost::TestHost& AHost) {
         AHost.run(QStringLiteral("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証番号) "
                                  "values (1, '1', 2024, 1, '100000000000005', 'E-1')"));
         // The seeded day, 1 June 2024, lies in quarter 1 (April to June) and is the only one,
         // which the change function counts on.
         AHost.run(QStringLiteral("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, "
                                  "サービス利用区分, 送迎利用有無) values (1, '1', 2024, 1, '100000000000005', "
                                  "TO_DATE('2024/06/01', 'YYYY/MM/DD'), '2', '1')"));
     },
     quarter,
     [](TZXBasic& ARecord, int AVariant) {
         auto& record = *zx::zx_cast<TZORiyoJisseki>(&ARecord);
         // Each variant writes its own value, 1001 or 1002, so the stored row shows whose save
         // went through.
         record.KaigoRiyoTani2()->SetNumber(1000 + AVariant);
         // The day is added only while the seeded one stands alone; changing the same copy again
         // therefore does not enter 2 June twice.
         if (AVariant == 1 && record.RiyoSougeiDataList()->Count() == 1) {
             auto* day = zx::zx_cast<TZORiyoSougeiData>(record.RiyoSougeiDataList()->ZXAdd());
             day->ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 6, 2));
             day->ServiceRiyoKbn()->SetText(QString());
             day->SougeiRiyoUmu()->SetText(QStringLiteral("2"));
         }
     },
     {QStringLiteral("OPTIONS.ＳＳ利用者登録情報"), QStringLiteral("OPTIONS.ＳＳ利用実績")}},
    {"CalculationItems",
     [](testhost::TestHost& AHost) {
         // Saved without a history number, so that the save itself assigns the first one for
         // office 7.
         TZOSanteiKoumokuM stored;
         stored.JigyosyoCD()->SetNumber(7);
         stored.TekiyoKikan()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
         stored.Kaigo_Komorebi_SigenSyuruiCD()->SetNumber(11);
         ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return stored.SaveToDB(); }));
         ASSERT_EQ(stored.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
     },
     entry,
     [](TZXBasic& ARecord, int AVariant) {
         zx::zx_cast<TZOSanteiKoumokuM>(&ARecord)->Komorebi_SeikyuTanka_Kihon()->SetNumber(2900 + AVariant);
     },
     {QStringLiteral("OPTIONS.ＳＳ算定項目マスタ")}},
};

// Gives the guarded-record tests a host with the schemas already loaded, because the seed
// functions write to OPTIONS tables straight away.
class ShortStayHost : public zxtest::HostOnEngine {
protected:
    explicit ShortStayHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        for (const char* schema : {"BASIC", "HOMECARE", "CAREPLAN", "OPTIONS"})
            host.loadSchema(QString::fromLatin1(schema));
    }
};

using ShortStayGuardTest = zxtest::GuardedRecordTestOn<ShortStayHost>;
ZXTEST_GUARDED_RECORD_TESTS(ShortStayGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, ShortStayGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
