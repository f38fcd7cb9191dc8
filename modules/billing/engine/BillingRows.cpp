/*
 * Converts between stored billing columns and the values the other billing code works with: months
 * as yyyymm integers, recipient IDs, invoice keys and the state of a transfer line. A null month
 * is written as 0, and a stored 0 is read back as null. Condition texts with named placeholders
 * come with a function that binds those same names, so the two of a pair must change together.
 */
#include "modules/billing/engine/BillingRows.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QDate>

#include <memory>

namespace billing {

db::Query* query()
{
    return recipients::hostQuery();
}

bool collectsServiceMonths()
{
    if (gFuncParam == nullptr || gFuncParam->inSystemKind == 0)
        return false;
    const TTessivaneAppEx* menu = gFuncParam->clMenu;
    const TZXSystemCtrl* system = menu != nullptr ? menu->SystemCtrl() : nullptr;
    // A missing menu, system control or server information counts as the setting not being "1", so
    // the answer is then true.
    return system == nullptr || system->ServerInfo() == nullptr || system->ServerInfo()->OracleVersion()->Text() != QLatin1String("1");
}

int yyyymm(const TZXDate& month)
{
    return month.IsNull() ? 0 : month.AsYYYYMM();
}

std::function<const TObject*()> monthKey(const TZXDate& month)
{
    // The number is shared by all copies of the function and rewritten at each call, so a pointer
    // returned earlier shows the latest reading. The date is captured by reference and must
    // outlive the function.
    auto value = std::make_shared<TZXNumber>();
    return [&month, value]() -> const TObject* {
        value->Clear();
        if (const int stored = yyyymm(month); stored != 0)
            value->SetNumber(stored);
        return value.get();
    };
}

void readMonth(const Row& row, const QString& column, TZXDate& month)
{
    month.Clear();
    const db::Field field = row.field(column);
    if (field.isNull() || field.asInteger() <= 0)
        return;
    month.SetAsYYYYMM(static_cast<int>(field.asInteger()));
    month.SetIsNull(false);
}

int addMonths(int month, int months)
{
    // Counting from day 1 avoids trouble with month lengths: 202412 plus 1 gives 202501, and
    // 202401 minus 1 gives 202312.
    const QDate first = QDate(month / 100, month % 100, 1).addMonths(months);
    return first.year() * 100 + first.month();
}

QString paddedId(const QString& storedId)
{
    // "*123" becomes twelve zeros followed by "123"; an ID longer than 15 characters is kept
    // whole.
    return QString(storedId).remove(QLatin1Char('*')).rightJustified(15, QLatin1Char('0'));
}

bool inTransaction(const std::function<bool()>& work)
{
    // Inside a running transaction a false from the work is only passed on: nothing is rolled back
    // here, so the caller has to act on it.
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    if (database != nullptr && database->inTransaction())
        return work();
    return zxrecords::RunInTransaction(work);
}

int nextNumber(const QString& table, const QString& column, const QString& condition,
               const std::function<void(Statement&)>& bind)
{
    db::Query* q = query();
    // The lock must come before the maximum is read; otherwise two sessions could read the same
    // maximum and take the same number.
    if (q == nullptr || !TZXLockingSQL::LockNumbering(TZXSystemConnection{}))
        return 0;
    Statement statement(QStringLiteral("select nvl(max(%1), 0) + 1 as NEXTNO from %2 where %3").arg(column, table, condition));
    bind(statement);
    if (!statement.open(*q))
        return 0;
    const int next = q->eof() ? 0 : static_cast<int>(q->field(QStringLiteral("NEXTNO")).asInteger());
    q->close();
    return next;
}

QString invoiceKeyCondition(const QString& alias)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("%1請求処理対象年月 = :M and %1請求管理グループＮＯ = :G and %1ＩＤ番号 = :ID and %1請求ＮＯ = :NO").arg(a);
}

Statement& bindInvoiceKey(Statement& statement, int month, const TZXNumber& group, const TZXRiyosyaID& riyosya,
                          const TZXNumber& number)
{
    return statement.integer(QStringLiteral("M"), month)
        .number(QStringLiteral("G"), group)
        .text(QStringLiteral("ID"), riyosya.RiyosyaID())
        .number(QStringLiteral("NO"), number);
}

KofuriJyotai kofuriJyotaiOf(const Row& row)
{
    KofuriJyotai state;
    if (row.field(QStringLiteral("振替結果確定区分")).asText() != QLatin1String("2")) {
        state.State = QStringLiteral("1");
        return state;
    }
    state.Code = row.field(QStringLiteral("振替結果コード")).asText();
    // The second debit counts only after a failed first one and once its own status is "2": a
    // first code other than "0" with a second code "0" ends as state "2".
    if (state.Code != QLatin1String("0") && row.field(QStringLiteral("振替結果状態２")).asText() == QLatin1String("2"))
        state.Code = row.field(QStringLiteral("振替結果コード２")).asText();
    state.State = state.Code == QLatin1String("0") ? QStringLiteral("2") : QStringLiteral("3");
    state.Month = row.field(QStringLiteral("口座振替処理年月")).asInteger();
    state.Group = row.field(QStringLiteral("口座振替グループＮＯ")).asInteger();
    return state;
}

QString kofuriJyotaiAssignments()
{
    return QStringLiteral("口振処理状態 = :S, 口振結果コード = :C, 口振処理年月 = :T, 口座振替グループＮＯ = :K");
}

Statement& bindKofuriJyotai(Statement& statement, const KofuriJyotai& state)
{
    statement.text(QStringLiteral("S"), state.State);
    // The NULLs overwrite a code, month and group that an earlier decided state may have left in
    // the row.
    if (!state.Decided())
        return statement.null(QStringLiteral("C")).null(QStringLiteral("T")).null(QStringLiteral("K"));
    return statement.text(QStringLiteral("C"), state.Code)
        .integer(QStringLiteral("T"), state.Month)
        .integer(QStringLiteral("K"), state.Group);
}

} // namespace billing
