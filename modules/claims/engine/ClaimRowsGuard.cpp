/*
 * Notes a claim's stored rows when a screen reads them and compares them again before the save.
 * The two factories choose the tables and key columns; the constructor ties each key column to a
 * field of this object and hands the whole to a record guard. Loaded fills those fields from the
 * claim key and then lets the guard read, and CheckBeforeSave works with the key left there, so it
 * belongs after a Loaded for the same claim.
 */
#include "modules/claims/engine/ClaimRowsGuard.h"

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/KyufuKanriWriter.h"

#include "framework/core/ZXRecordGuard.h"

#include <array>
#include <functional>

namespace claims {

std::unique_ptr<TClaimRowsGuard> TClaimRowsGuard::Statement()
{
    // Every table the save writes must be named here or below as the main table; a change in one
    // left out would not be noticed.
    QStringList others;
    for (const char* table : {"利用状況", "利用者請求情報", "基本情報", "摘要情報", "明細情報", "集計情報", "緊急時施設療養情報",
                              "特定診療費情報", "特定診療費明細情報", "食事費用情報", "特定入所介護SVC費等", "社福利用者負担軽減"})
        others << receiptTable(QString::fromUtf8(table), false);
    // The recipient row is the statement's first row: the one the save locks.
    return std::unique_ptr<TClaimRowsGuard>(new TClaimRowsGuard(
        {QStringLiteral("請求年月"), QStringLiteral("サービス提供年月"), QStringLiteral("事業所ＣＤ"), QStringLiteral("ＩＤ番号"),
         QStringLiteral("様式ＣＤ"), QStringLiteral("被保険者番号"), QStringLiteral("市町村ＣＤ")},
        receiptTable(QStringLiteral("利用者情報"), false), others, [](const TClaimKey& AClaim) { return AClaim.YosikiCD; }));
}

std::unique_ptr<TClaimRowsGuard> TClaimRowsGuard::Slip(db::Database& ADatabase)
{
    // The short-stay slip (form 11) is kind 2; the visit and day slip's kind follows the
    // service month.
    const auto slipKind = [](const TClaimKey& AClaim) {
        // Form 11 gives kind 2 whatever the month; any other form is decided by TeikyoYM alone.
        return AClaim.YosikiCD == 11 ? 2 : HomonSlipKind(AClaim.TeikyoYM);
    };
    auto guard = std::unique_ptr<TClaimRowsGuard>(new TClaimRowsGuard(
        {QStringLiteral("提出年月"), QStringLiteral("対象年月"), QStringLiteral("居宅介護支援事業所CD"), QStringLiteral("ＩＤ番号"),
         QStringLiteral("種別区分コード"), QStringLiteral("被保険者番号"), QStringLiteral("市町村ＣＤ")},
        receiptTable(QStringLiteral("給付管理票情報"), false), {}, slipKind));
    // The guard is told its database before it is handed out, so that it is set by the time Loaded
    // reads.
    guard->FGuard->UseDatabase(ADatabase);
    return guard;
}

TClaimRowsGuard::TClaimRowsGuard(const QStringList& AKeyColumns, const QString& AMainTable,
                                 const QStringList& AOtherTables, FormValue AFormValue)
    : FFormValue(AFormValue)
{
    // This order must match the column names passed by both factories, as the two lists are joined
    // by index. The array holds addresses of members, which is one reason the class cannot be
    // copied.
    const std::array<const TObject*, 7> values{&FSkNengetsu, &FTeikyoYM, &FJigyosyoCD, &FRiyosyaID,
                                               &FYosikiCD,   &FHiHokensyaNo, &FSichosonCD};
    const auto rowsOf = [&](const QString& ATable) {
        TZXGuardedRows rows{ATable, {}};
        // The lambda copies the pointer, because the array is gone once the constructor ends; the
        // field it points to lives as long as this object and holds the key set last.
        for (std::size_t index = 0; index < values.size(); ++index)
            rows.Key.emplace_back(AKeyColumns.at(qsizetype(index)), [value = values[index]] { return value; });
        return rows;
    };
    std::vector<TZXGuardedRows> others;
    for (const QString& table : AOtherTables)
        others.push_back(rowsOf(table));
    FGuard = TZXRecordGuard::Compared(rowsOf(AMainTable), std::move(others));
}

// Defined here, where TZXRecordGuard is a complete type, as the unique_ptr needs to delete it; the
// header only declares that class.
TClaimRowsGuard::~TClaimRowsGuard() = default;

bool TClaimRowsGuard::Loaded(const THokenInfo& AHoken, const TClaimKey& AClaim)
{
    // All seven fields must be set before the guard reads, since its key columns take their values
    // from them.
    FSkNengetsu.SetNumber(AClaim.SkNengetsu);
    FTeikyoYM.SetNumber(AClaim.TeikyoYM);
    FJigyosyoCD.SetNumber(AClaim.JigyosyoCD);
    FRiyosyaID.SetText(riyosyaKey(AClaim.RiyosyaID));
    FYosikiCD.SetNumber(FFormValue(AClaim));
    FHiHokensyaNo.SetText(AHoken.HiHokensyaNo);
    FSichosonCD.SetNumber(AHoken.SichosonCD);
    return FGuard->Loaded();
}

bool TClaimRowsGuard::CheckBeforeSave()
{
    return FGuard->CheckBeforeSave();
}

} // namespace claims
