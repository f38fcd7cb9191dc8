// The stored label formats as two workstations meet them (see GuardedRecordCases.h):
// one format with its items and the list of every format, saved whole; a copy loaded
// before another workstation saved it is refused when it is saved or deleted and writes
// nothing, two saves at once store one, and the copy that saved saves again.

#include "modules/nursing/nursingbatchprint/LabelFormat.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

// Formats 3 and 5, format 3 with two items.
void seed(testhost::TestHost& AHost)
{
    for (int code : {3, 5})
        AHost.run(QStringLiteral("insert into BASIC.Mタックシール values (%1, '様式%1', 6, 2, 86.4, 42.3, 18.6, 21.5, 1, 2, "
                                 "0.5, '1', '9', 100, 148, %1)")
                      .arg(code));
    for (const char* id : {"0010", "0040"})
        AHost.run(QStringLiteral("insert into BASIC.Mタックシール情報 values (3, '%1', 3, 5, '', 11, '1', '1', '1', '1', 0)")
                      .arg(QString::fromLatin1(id)));
}

const GuardedRecordCase kCases[] = {
    // The first workstation's change renames the format and drops an item.
    {"LabelFormat", seed,
     [] {
         auto format = std::make_unique<TZXTackSealYosiki>();
         format->YosikiCD->SetNumber(3);
         return std::unique_ptr<TZXBasic>(std::move(format));
     },
     [](TZXBasic& ARecord, int AVariant) {
         auto& format = *zx::zx_cast<TZXTackSealYosiki>(&ARecord);
         format.YosikiName->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant == 1 && format.TackSealItemList->Count() > 1)
             format.TackSealItemList->Delete(1);
     },
     {QStringLiteral("BASIC.Mタックシール"), QStringLiteral("BASIC.Mタックシール情報")}},
    // The first workstation's change renames a format and drops the other one.
    {"LabelFormatList", seed, [] { return std::unique_ptr<TZXBasic>(std::make_unique<TZXTackSealYosikiListView>()); },
     [](TZXBasic& ARecord, int AVariant) {
         auto& list = *zx::zx_cast<TZXTackSealYosikiListView>(&ARecord);
         list.Yosiki(0)->YosikiName->SetText(QStringLiteral("変更%1").arg(AVariant));
         if (AVariant == 1 && list.TackSealYosikiList->Count() > 1)
             list.TackSealYosikiList->Delete(1);
     },
     {QStringLiteral("BASIC.Mタックシール"), QStringLiteral("BASIC.Mタックシール情報")}},
};

using LabelGuardTest = zxtest::GuardedRecordTestOn<batchprinttest::BatchPrintHost>;
ZXTEST_GUARDED_RECORD_TESTS(LabelGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, LabelGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
