// The drawing materials of a kind, loaded and saved back by the materials screen, hold
// against the other workstations: two workstations save and delete copies of one kind's
// materials (see GuardedRecordCases.h), another kind's beside them.

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/business/recipients/ZXSozai.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TZXSozaiListView> materials()
{
    auto view = std::make_unique<TZXSozaiListView>();
    view->CSikibetuID->SetText(QStringLiteral("0010"));
    return view;
}

// Two materials of kind 0010, one of kind 0020; the first variant changes the second
// material only.
const zxtest::GuardedRecordCase kMaterials{
    "DrawingMaterialsOfAKind",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        for (const char* row : {"('0010', 1, '四角', '1', 1)", "('0010', 2, '文字', '2', 2)", "('0020', 1, '丸', '1', 1)"})
            AHost.run(QStringLiteral("insert into BASIC.AS素材 (識別ＩＤ, 素材ＳＥＱ, 名称, オブジェクトタイプ, 順位) values ") +
                      QString::fromUtf8(row));
    },
    [] { return std::unique_ptr<TZXBasic>(materials()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& view = static_cast<TZXSozaiListView&>(ARecord);
        const int last = view.SozaiList->Count() - 1;
        if (last < 0)
            return;
        if (AVariant == 1)
            zx::zx_cast<TZXSozaiM>(view.SozaiList->Items(last))->SozaiName->SetText(QStringLiteral("見出し"));
        else
            zx::zx_cast<TZXSozaiM>(view.SozaiList->Items(0))->SozaiName->SetText(QStringLiteral("素材%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.AS素材"), QStringLiteral("BASIC.AS素材イメージ")},
};

const zxtest::GuardedRecordCase kCases[] = {kMaterials};

using DrawingMaterialGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(DrawingMaterialGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, DrawingMaterialGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
