#include "modules/billing/transfer/TransferInvoiceStates.h"

#include "modules/billing/transfer/TransferRows.h"

#include "modules/billing/engine/ZUSeikyusyo.h"

#include "platform/db/Query.h"

#include <QHash>

#include <algorithm>

namespace accounttransfer {

namespace {

// The run's lines of the alias, by the run key :RM, :RG and :RK.
QString runLinesCondition(const QString& alias)
{
    return QStringLiteral("%1.口座振替処理年月 = :RM and %1.口座振替グループＮＯ = :RG and %1.取引先口座ＣＤ = :RK").arg(alias);
}

} // namespace

RunInvoiceStates::RunInvoiceStates(int AMonth, qint64 AGroup, qint64 AAccount) : FMonth(AMonth), FGroup(AGroup), FAccount(AAccount)
{
}

Statement& RunInvoiceStates::BindRun(Statement& AStatement) const
{
    return AStatement.integer(QStringLiteral("RM"), FMonth).integer(QStringLiteral("RG"), FGroup).integer(QStringLiteral("RK"), FAccount);
}

bool RunInvoiceStates::Read(bool AWithoutTheRun)
{
    FInvoices.clear();
    FCommon = billing::KofuriJyotai();
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // Every line of each invoice of the run's lines (r), with the columns of its run (b; null
    // where the run row is gone). An invoice with several lines in the run comes as often.
    Statement lines(QStringLiteral(
        "select r.請求処理対象年月, r.請求管理グループＮＯ, r.ＩＤ番号, r.請求ＮＯ, a.口座振替処理年月, a.口座振替グループＮＯ, "
        "a.取引先口座ＣＤ, a.振替結果コード, a.振替結果コード２, b.取引先口座ＣＤ as 振替取引先口座, b.振替結果確定区分, b.振替結果状態２ "
        "from RYOKIN.F口座振替明細 r, RYOKIN.F口座振替明細 a, RYOKIN.F口座振替 b where %1 "
        "and a.請求処理対象年月 = r.請求処理対象年月 and a.請求管理グループＮＯ = r.請求管理グループＮＯ and a.ＩＤ番号 = r.ＩＤ番号 "
        "and a.請求ＮＯ = r.請求ＮＯ and b.口座振替処理年月 (+) = a.口座振替処理年月 and b.口座振替グループＮＯ (+) = a.口座振替グループＮＯ "
        "and b.取引先口座ＣＤ (+) = a.取引先口座ＣＤ%2")
                        .arg(runLinesCondition(QStringLiteral("r")),
                             // With the run's own lines, no line of an earlier month can be the latest.
                             AWithoutTheRun ? QString() : QStringLiteral(" and a.口座振替処理年月 >= :RM")));
    BindRun(lines);
    // The invoices in the order first met, by their key as one text.
    QHash<QString, std::size_t> byKey;
    const bool read = lines.eachRow(*query, [&] {
        const int month = static_cast<int>(query->field(QStringLiteral("請求処理対象年月")).asInteger());
        const qint64 group = query->field(QStringLiteral("請求管理グループＮＯ")).asInteger();
        const QString id = query->field(QStringLiteral("ＩＤ番号")).asText();
        const qint64 number = query->field(QStringLiteral("請求ＮＯ")).asInteger();
        const QString key = QStringLiteral("%1/%2/%3/%4").arg(month).arg(group).arg(id).arg(number);
        auto found = byKey.find(key);
        if (found == byKey.end()) {
            found = byKey.insert(key, FInvoices.size());
            FInvoices.push_back({month, group, id, number, -1, {}});
        }
        Invoice& invoice = FInvoices[*found];
        const qint64 lineMonth = query->field(QStringLiteral("口座振替処理年月")).asInteger();
        if (AWithoutTheRun && lineMonth == FMonth && query->field(QStringLiteral("口座振替グループＮＯ")).asInteger() == FGroup &&
            query->field(QStringLiteral("取引先口座ＣＤ")).asInteger() == FAccount)
            return;
        if (lineMonth < invoice.LatestMonth)
            return;
        if (lineMonth > invoice.LatestMonth) {
            invoice.LatestMonth = lineMonth;
            invoice.States.clear();
        }
        // A line whose run row is gone counts for the latest month but gives no state.
        if (query->field(QStringLiteral("振替取引先口座")).isNull())
            return;
        const billing::KofuriJyotai state = billing::kofuriJyotaiOf(*query);
        if (std::find(invoice.States.begin(), invoice.States.end(), state) == invoice.States.end())
            invoice.States.push_back(state);
    });
    if (!read)
        return false;

    // The state of the most invoices, the first met of equally many.
    std::vector<std::pair<billing::KofuriJyotai, int>> counts;
    for (const Invoice& invoice : FInvoices) {
        if (!invoice.Agreed())
            continue;
        const billing::KofuriJyotai state = invoice.State();
        auto counted = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == state; });
        if (counted == counts.end())
            counts.emplace_back(state, 1);
        else
            ++counted->second;
    }
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != counts.end())
        FCommon = most->first;
    return true;
}

bool RunInvoiceStates::WriteCommon() const
{
    if (FInvoices.empty())
        return true;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // The months of the run's invoices narrow the invoices looked at to theirs where the
    // engine walks the invoices; a server walks the run's lines.
    Statement update(QStringLiteral(
        "update RYOKIN.K請求管理 k set %1 where k.請求処理対象年月 in (select r.請求処理対象年月 from RYOKIN.F口座振替明細 r where %2) "
        "and exists (select 1 from RYOKIN.F口座振替明細 r where %2 and r.請求処理対象年月 = k.請求処理対象年月 "
        "and r.請求管理グループＮＯ = k.請求管理グループＮＯ and r.ＩＤ番号 = k.ＩＤ番号 and r.請求ＮＯ = k.請求ＮＯ)")
                         .arg(billing::kofuriJyotaiAssignments(), runLinesCondition(QStringLiteral("r"))));
    billing::bindKofuriJyotai(update, FCommon);
    return BindRun(update).execute(*query);
}

bool RunInvoiceStates::WriteOthers() const
{
    for (const Invoice& invoice : FInvoices) {
        if (invoice.Agreed() && invoice.State() == FCommon)
            continue;
        TZUSeikyusyo single;
        setMonth(*single.SeikyuTaisyoTuki, invoice.Month);
        single.SeikyuGroupNO->SetNumber(static_cast<int>(invoice.Group));
        single.Riyosya->SetRiyosyaID(invoice.ID);
        single.SeikyuNO->SetNumber(static_cast<int>(invoice.Number));
        if (!single.UpdateKofuriJyotai())
            return false;
    }
    return true;
}

} // namespace accounttransfer
