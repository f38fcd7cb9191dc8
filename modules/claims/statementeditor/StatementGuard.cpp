/*
 * Detects whether the stored rows of a statement changed between loading and saving, by handing a
 * record guard the tables to watch and the seven key values that select the rows. The constructor
 * fixes the tables; Loaded then supplies the key values and starts the guard, so it has to come
 * before CheckBeforeSave and again for each newly loaded statement.
 */
#include "modules/claims/statementeditor/StatementGuard.h"

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/HokenInfo.h"

#include "framework/core/ZXRecordGuard.h"

#include <QStringList>

namespace statementeditor {

namespace {

// Every table the editor's save of a statement writes, by its statement key.
const QStringList kStatementTables = {
    QStringLiteral("利用状況"),       QStringLiteral("利用者請求情報"),     QStringLiteral("基本情報"),
    QStringLiteral("摘要情報"),       QStringLiteral("明細情報"),           QStringLiteral("集計情報"),
    QStringLiteral("緊急時施設療養情報"), QStringLiteral("特定診療費情報"), QStringLiteral("特定診療費明細情報"),
    QStringLiteral("食事費用情報"),   QStringLiteral("特定入所介護SVC費等"), QStringLiteral("社福利用者負担軽減"),
};

} // namespace

TStatementGuard::TStatementGuard()
{
    const auto rowsOf = [this](const QString& ATable) {
        // The key getters return addresses of this object's fields, so the guard can be built
        // before a statement is known. They also tie it to this object, which must stay in place
        // while the guard lives. The same seven columns are used for each table.
        return TZXGuardedRows{claims::receiptTable(ATable, false),
                              {{QStringLiteral("請求年月"), [this] { return &FSkNengetsu; }},
                               {QStringLiteral("サービス提供年月"), [this] { return &FTeikyoYM; }},
                               {QStringLiteral("事業所ＣＤ"), [this] { return &FJigyosyoCD; }},
                               {QStringLiteral("ＩＤ番号"), [this] { return &FRiyosyaID; }},
                               {QStringLiteral("様式ＣＤ"), [this] { return &FYosikiCD; }},
                               {QStringLiteral("被保険者番号"), [this] { return &FHiHokensyaNo; }},
                               {QStringLiteral("市町村ＣＤ"), [this] { return &FSichosonCD; }}}};
    };
    // The recipient row is the statement's first row: the one the save locks.
    std::vector<TZXGuardedRows> others;
    for (const QString& table : kStatementTables)
        others.push_back(rowsOf(table));
    FGuard = TZXRecordGuard::Compared(rowsOf(QStringLiteral("利用者情報")), std::move(others));
}

TStatementGuard::~TStatementGuard() = default;

bool TStatementGuard::Loaded(const THokenInfo& AHoken, const TClaimKey& AClaim)
{
    // The key fields are set before the guard's own Loaded, which would otherwise work with the
    // previous statement's key. The insured number and municipality come from AHoken, the other
    // five from the claim key.
    FSkNengetsu.SetNumber(AClaim.SkNengetsu);
    FTeikyoYM.SetNumber(AClaim.TeikyoYM);
    FJigyosyoCD.SetNumber(AClaim.JigyosyoCD);
    FRiyosyaID.SetText(claims::riyosyaKey(AClaim.RiyosyaID));
    FYosikiCD.SetNumber(AClaim.YosikiCD);
    FHiHokensyaNo.SetText(AHoken.HiHokensyaNo);
    FSichosonCD.SetNumber(AHoken.SichosonCD);
    return FGuard->Loaded();
}

bool TStatementGuard::CheckBeforeSave()
{
    return FGuard->CheckBeforeSave();
}

} // namespace statementeditor
