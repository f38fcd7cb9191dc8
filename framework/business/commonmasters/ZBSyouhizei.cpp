/*
 * Reads, saves and deletes consumption tax rates, each addressed by its start date, and finds the
 * rate for a given day in a loaded list. Every rate remembers in FRowGuard the version of the row
 * it was read from, a text built from its columns, and the guard is asked before a delete goes
 * ahead. ReadStoredVersion() builds the version of the row now stored through the same ReadRow()
 * and Version(), so the two texts can be compared.
 */
#include "framework/business/commonmasters/ZBSyouhizei.h"

#include "framework/business/recipients/RecipientRows.h"

#include "framework/core/ZXSystemCtrl.h"

#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBSyouhizei, TZXBasic)
ZX_REGISTER_CLASS(TZBSyouhizeiListView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.消費税率マスタ");

} // namespace

TZBSyouhizei::TZBSyouhizei(TObject* AOwner) : TZXBasic(AOwner) {}

void TZBSyouhizei::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    // The guard's memory of the row goes along with the values, so a copy is checked against the
    // row its source was read from. Sources of another class and self-assignment are left out.
    if (const auto* rate = zx::zx_cast<TZBSyouhizei>(Source); rate != nullptr && rate != this)
        FRowGuard.CarryFrom(rate->FRowGuard);
}

void TZBSyouhizei::ReadRow(const db::Query& AQuery)
{
    recipients::readDate(AQuery, QStringLiteral("適用開始日"), *StartDate);
    recipients::readDate(AQuery, QStringLiteral("適用終了日"), *EndDate);
    recipients::readNumber(AQuery, QStringLiteral("税率"), *Zei);
    recipients::readText(AQuery, QStringLiteral("丸め区分"), *MarumeCD);
    recipients::readNumber(AQuery, QStringLiteral("軽減税率"), *KeigenZei);
    // Must stay last: Version() is built from the fields filled above.
    FRowGuard.Read(Version());
}

QString TZBSyouhizei::Version() const
{
    // Covers the same five columns that SaveToDB() writes. A new column has to be added here too,
    // or a change to it would go unnoticed.
    return TZXListedRowGuard::VersionOf({StartDate, EndDate, Zei, MarumeCD, KeigenZei});
}

// False means the row could not be read; true with an empty AVersion means there is no row with
// this start date.
bool TZBSyouhizei::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database == nullptr)
        return false;
    // A query of its own, so a result open on the host query is not disturbed.
    db::Query query(*database);
    if (!recipients::Statement(QStringLiteral("select * from %1 where 適用開始日 = :StartDate%2")
                                   .arg(kTable, ALock ? QStringLiteral(" for update") : QString()))
             .date(QStringLiteral("StartDate"), *StartDate)
             .open(query))
        return false;
    // Clears any value the caller passed in, so a missing row cannot be mistaken for an earlier
    // version.
    AVersion.reset();
    if (!query.eof()) {
        // Read into a temporary object, which leaves this object's fields and its guard as they
        // are.
        TZBSyouhizei stored;
        stored.ReadRow(query);
        AVersion = stored.Version();
    }
    query.close();
    return true;
}

bool TZBSyouhizei::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && recipients::RowInsert(kTable)
                                   .date(QStringLiteral("適用開始日"), *StartDate)
                                   .date(QStringLiteral("適用終了日"), *EndDate)
                                   .number(QStringLiteral("税率"), *Zei)
                                   .text(QStringLiteral("丸め区分"), MarumeCD->Text())
                                   .number(QStringLiteral("軽減税率"), *KeigenZei)
                                   .execute(*query);
}

bool TZBSyouhizei::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite() || !TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && recipients::Statement(QStringLiteral("delete from %1 where 適用開始日 = :StartDate").arg(kTable))
                                   .date(QStringLiteral("StartDate"), *StartDate)
                                   .execute(*query);
}

TZBSyouhizeiListView::TZBSyouhizeiListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBSyouhizei* TZBSyouhizeiListView::Syouhizei(int Index) const
{
    return zx::zx_cast<TZBSyouhizei>(SyouhizeiList->Items(Index));
}

bool TZBSyouhizeiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The order by start date also decides which rate FindSyouhizei() meets first.
    if (query == nullptr || !recipients::Statement(QStringLiteral("select * from %1 order by 適用開始日").arg(kTable)).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        zx::zx_cast<TZBSyouhizei>(SyouhizeiList->ZXAdd())->ReadRow(*query);
    }
    query->close();
    return true;
}

TZBSyouhizei* TZBSyouhizeiListView::FindSyouhizei(TDateTime ADate) const
{
    // Whole days: a rate starting on the day applies from its first moment.
    const auto day = [](TDateTime value) { return static_cast<qint64>(value); };
    for (int index = 0; index < SyouhizeiList->Count(); ++index) {
        TZBSyouhizei* rate = Syouhizei(index);
        // A rate without a start date never applies.
        if (rate->StartDate->IsNull() || day(rate->StartDate->Date()) > day(ADate))
            continue;
        // The last day is included and a missing end means the rate still runs. Dropping the time
        // matters here: a rate ending on day 45000 still covers 45000.75, which a direct
        // comparison would miss. If periods overlap, the earliest start wins in a list as loaded.
        if (rate->EndDate->IsNull() || day(rate->EndDate->Date()) >= day(ADate))
            return rate;
    }
    return nullptr;
}
