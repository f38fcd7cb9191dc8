/*
 * Builds the rows and time columns of the record grids from residents, items and stored records.
 * The resident and item views start with one row of branch number 1 per resident or item;
 * placeRecord puts the first record there and further ones into branch rows after it, and
 * BranchRows does the searching for both views. A third view crosses residents with items. The
 * time view builds hourly columns around a reference time and takes them over, or adds new ones,
 * for exact times. Sorting moves rows without renumbering them.
 */
#include "modules/care/carerecords/DisplayRows.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/rtl/ShiftJis.h"

#include <cmath>

using zx::publish;

// The time view at the end publishes its column list alone; its reference time, hour counts and
// overall range are not registered.
ZX_REGISTER_CLASS(TZBDispRiyosya, TZBRiyoRireki, publish(QStringLiteral("_EdaNo"), &TZBDispRiyosya::EdaNo),
                  publish(QStringLiteral("_KirokuDate"), &TZBDispRiyosya::KirokuDate),
                  publish(QStringLiteral("_KirokuID"), &TZBDispRiyosya::KirokuID),
                  publish(QStringLiteral("_KirokuTime"), &TZBDispRiyosya::KirokuTime))
ZX_REGISTER_CLASS(TZBDispCKRiyosyaView, TZXBasic,
                  publish(QStringLiteral("_DispCKRiyosyaList"), &TZBDispCKRiyosyaView::DispCKRiyosyaList))
ZX_REGISTER_CLASS(TZBDispCKKomoku, TZBCKKomoku, publish(QStringLiteral("_EdaNo"), &TZBDispCKKomoku::EdaNo),
                  publish(QStringLiteral("_KirokuDate"), &TZBDispCKKomoku::KirokuDate),
                  publish(QStringLiteral("_KirokuID"), &TZBDispCKKomoku::KirokuID),
                  publish(QStringLiteral("_KirokuTime"), &TZBDispCKKomoku::KirokuTime),
                  publish(QStringLiteral("_Juni_CKKomokuID"), &TZBDispCKKomoku::Juni_CKKomokuID))
ZX_REGISTER_CLASS(TZBDispCKKomokuView, TZXBasic,
                  publish(QStringLiteral("_DispCKKomokuList"), &TZBDispCKKomokuView::DispCKKomokuList))
ZX_REGISTER_CLASS(TZBCKTaisyosyaKomoku, TZBRiyoRireki,
                  publish(QStringLiteral("_CKKomoku"), &TZBCKTaisyosyaKomoku::CKKomoku),
                  publish(QStringLiteral("_Juni_CKKomoku"), &TZBCKTaisyosyaKomoku::Juni_CKKomoku),
                  publish(QStringLiteral("_DispNO"), &TZBCKTaisyosyaKomoku::DispNO))
ZX_REGISTER_CLASS(TZBCKTaisyosyaKomokuView, TZBRiyoRirekiView,
                  publish(QStringLiteral("_CKTaisyosyaKomokuList"), &TZBCKTaisyosyaKomokuView::CKTaisyosyaKomokuList))
ZX_REGISTER_CLASS(TZBDipTime, TZXBasic, publish(QStringLiteral("_DateTimeRange"), &TZBDipTime::DateTimeRange),
                  publish(QStringLiteral("_IsTimeSet"), &TZBDipTime::IsTimeSet))
ZX_REGISTER_CLASS(TZBDipTimeListView, TZXBasic,
                  publish(QStringLiteral("_DipTimeList"), &TZBDipTimeListView::DipTimeList))

namespace {

// Rows without a room group or room sort after every other.
int juni(const TZXNumber* order)
{
    return order->IsNull() ? 9999999 : order->Number();
}

// Texts compare as the stored byte strings, without collation.
QByteArray bytesOf(const QString& text)
{
    // Full-width ア is 83 41 and half-width ｱ is B1, so the full-width name comes first; among IDs,
    // "10" comes before "9".
    return rtl::toCp932(text).bytes;
}

// A set time before an empty one; two empty times are equal.
int compareTime(const TZXTime& a, const TZXTime& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? 1 : -1);
    return a.Value() < b.Value() ? -1 : (a.Value() > b.Value() ? 1 : 0);
}

template <class T>
int compare(const T& a, const T& b)
{
    // Uses less-than alone, so it serves numbers and byte strings alike. A result other than 0
    // ends the caller's chain of comparisons, 0 passes on to the next key.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The kana, ID and room keys of a resident line.
int compareResidents(const TZBRiyoRireki& a, const TZBRiyoRireki& b, bool roomOrder)
{
    if (roomOrder) {
        if (const int c = compare(juni(a.Juni_RoomGroupID()), juni(b.Juni_RoomGroupID())))
            return c;
        if (const int c = compare(juni(a.Juni_RoomID()), juni(b.Juni_RoomID())))
            return c;
    }
    const TZXRiyosyaID& left = *a.ZXOpenKey()->ZXRiyosyaID();
    const TZXRiyosyaID& right = *b.ZXOpenKey()->ZXRiyosyaID();
    if (const int c = compare(bytesOf(left.RiyosyaKanaName()), bytesOf(right.RiyosyaKanaName())))
        return c;
    // The ID separates residents whose kana names are equal, so their branch rows do not mix.
    return compare(bytesOf(left.RiyosyaID()), bytesOf(right.RiyosyaID()));
}

// A row's key and record fields from the record.
void fillFromRecord(TZXOpenKey& key, const TZBDispRecordKey& fields, const TZBCareKiroku& record)
{
    // The resident in the key is not touched, so the row stays under the resident it was made for.
    key.ZXUnyoGroupID()->Assign(record.ZXOpenKey()->ZXUnyoGroupID());
    key.ZXUnyoProjectID()->Assign(record.ZXOpenKey()->ZXUnyoProjectID());
    key.ZXUserID()->Assign(record.ZXOpenKey()->ZXUserID());
    fields.KirokuDate->Assign(record.KirokuDate());
    fields.KirokuID->Assign(record.KirokuID());
    fields.KirokuTime->Assign(record.KirokuTime());
}

// The shared row logic of the resident and item views: rows keyed by a text or an item
// ID, a first row per key and branch rows after it.
template <class Row, class Key, class KeyOf>
struct BranchRows {
    // Held by reference: rows inserted after this object was made are found too, but it must not
    // outlive the list.
    const TZXList& list;
    KeyOf keyOf;

    // An unchecked cast, so the list may hold Row objects only.
    Row* row(int index) const { return static_cast<Row*>(list.Items(index)); }

    Row* find(const Key& key, int edaNo) const
    {
        for (int index = 0; index < list.Count(); ++index)
            if (keyOf(*row(index)) == key && ZXNumberOf(row(index)->EdaNo()) == edaNo)
                return row(index);
        return nullptr;
    }
    Row* first(const Key& key) const
    {
        for (int index = 0; index < list.Count(); ++index)
            if (keyOf(*row(index)) == key)
                return row(index);
        return nullptr;
    }
    Row* last(const Key& key) const
    {
        // Last means the highest branch number, not the last position: rows numbered 1, 3, 2 give
        // the one with 3. The whole list is searched because sorting may have put the numbers out
        // of order. With equal numbers the earlier row stays.
        Row* found = nullptr;
        for (int index = 0; index < list.Count(); ++index) {
            Row* candidate = row(index);
            if (keyOf(*candidate) == key && (found == nullptr || ZXNumberOf(candidate->EdaNo()) > ZXNumberOf(found->EdaNo())))
                found = candidate;
        }
        return found;
    }
    int maxEdaNo(const Key& key) const
    {
        const Row* found = last(key);
        // 0 for a key without rows, so adding 1 gives a valid first number.
        return found == nullptr ? 0 : ZXNumberOf(found->EdaNo());
    }
    int count(const Key& key) const
    {
        int rows = 0;
        for (int index = 0; index < list.Count(); ++index)
            rows += keyOf(*row(index)) == key ? 1 : 0;
        return rows;
    }
};

} // namespace

// --- TZBDispRiyosya / TZBDispCKRiyosyaView -----------------------------------------------

TZBDispRiyosya::TZBDispRiyosya(TObject* AOwner) : TZBRiyoRireki(AOwner)
{
    FKey.EdaNo = MemberInsert(std::make_unique<TZXNumber>());
    FKey.KirokuDate = MemberInsert(std::make_unique<TZXDate>());
    FKey.KirokuID = MemberInsert(std::make_unique<TZXNumber>());
    FKey.KirokuTime = MemberInsert(std::make_unique<TZXTime>());
}

TZBDispCKRiyosyaView::TZBDispCKRiyosyaView(TObject* AOwner) : TZXBasic(AOwner)
{
    FDispCKRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBDispRiyosya>()));
}

TZBDispRiyosya* TZBDispCKRiyosyaView::Row(int AIndex) const
{
    return zx::zx_cast<TZBDispRiyosya>(FDispCKRiyosyaList->Items(AIndex));
}

namespace {

QString residentOf(const TZBDispRiyosya& row)
{
    return row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
}

auto residentRows(const TZXList& list)
{
    return BranchRows<TZBDispRiyosya, QString, decltype(&residentOf)>{list, &residentOf};
}

int itemOf(const TZBDispCKKomoku& row)
{
    return ZXNumberOf(row.CKKomokuID());
}

auto itemRows(const TZXList& list)
{
    return BranchRows<TZBDispCKKomoku, int, decltype(&itemOf)>{list, &itemOf};
}

// The record's fields into the last row of its key, or into a branch row made after it.
template <class Row>
void placeRecord(TZXList& list, Row& last, int maxEdaNo, const TZBCareKiroku& record)
{
    // A row without a record ID is still free, so the first record fills it. With three records
    // for one resident, the first goes into branch 1, the second into a new row 2 behind it and
    // the third into row 3.
    if (last.KirokuID()->IsNull()) {
        fillFromRecord(*last.ZXOpenKey(), {last.EdaNo(), last.KirokuDate(), last.KirokuID(), last.KirokuTime()},
                       record);
        return;
    }
    auto* branch = static_cast<Row*>(list.ZXInsert(list.IndexOf(&last) + 1));
    // The copy carries the data of the resident or item over; number and record fields follow it,
    // since a later copy would overwrite them.
    branch->Assign(&last);
    branch->EdaNo()->SetNumber(maxEdaNo + 1);
    fillFromRecord(*branch->ZXOpenKey(), {branch->EdaNo(), branch->KirokuDate(), branch->KirokuID(),
                                          branch->KirokuTime()},
                   record);
}

} // namespace

void TZBDispCKRiyosyaView::BuildRows(const TZXList& AResidents, const TZXKirokuKomokuValueList& ARecords)
{
    FDispCKRiyosyaList->Clear();
    // Residents without a record get a row as well, with no record ID, ready for the first entry.
    for (int index = 0; index < AResidents.Count(); ++index) {
        auto* row = zx::zx_cast<TZBDispRiyosya>(FDispCKRiyosyaList->ZXAdd());
        row->Assign(zx::zx_cast<TZBRiyoRireki>(AResidents.Items(index)));
        row->EdaNo()->SetNumber(1);
    }
    const auto rows = residentRows(*FDispCKRiyosyaList);
    for (int index = 0; index < ARecords.Count(); ++index) {
        const auto* record = zx::zx_cast<TZBCareKiroku>(ARecords.Items(index));
        if (record == nullptr)
            continue;
        const QString resident = record->Riyosya()->RiyosyaID();
        TZBDispRiyosya* last = rows.last(resident);
        if (last == nullptr)
            continue; // not among the day's residents
        // Branch numbers follow the order of ARecords, so the caller's order decides which record
        // is branch 1.
        placeRecord(*FDispCKRiyosyaList, *last, rows.maxEdaNo(resident), *record);
    }
}

TZBDispRiyosya* TZBDispCKRiyosyaView::FindRow(const QString& ARiyosyaID, int AEdaNo) const
{
    return residentRows(*FDispCKRiyosyaList).find(ARiyosyaID, AEdaNo);
}

TZBDispRiyosya* TZBDispCKRiyosyaView::FindFirst(const QString& ARiyosyaID) const
{
    return residentRows(*FDispCKRiyosyaList).first(ARiyosyaID);
}

TZBDispRiyosya* TZBDispCKRiyosyaView::LastBranchRow(const QString& ARiyosyaID) const
{
    return residentRows(*FDispCKRiyosyaList).last(ARiyosyaID);
}

int TZBDispCKRiyosyaView::MaxEdaNo(const QString& ARiyosyaID) const
{
    return residentRows(*FDispCKRiyosyaList).maxEdaNo(ARiyosyaID);
}

int TZBDispCKRiyosyaView::CountRows(const QString& ARiyosyaID) const
{
    return residentRows(*FDispCKRiyosyaList).count(ARiyosyaID);
}

TZBDispRiyosya* TZBDispCKRiyosyaView::AddBranchRow(const TZBDispRiyosya& ASource, int AUnyoGroupID,
                                                   const QString& ARiyosyaID, int AUserID, int AUnyoProjectID)
{
    const auto rows = residentRows(*FDispCKRiyosyaList);
    // Without a row for the resident nothing is added and the result is null.
    TZBDispRiyosya* last = rows.last(ARiyosyaID);
    if (last == nullptr)
        return nullptr;
    const int edaNo = rows.maxEdaNo(ARiyosyaID);
    auto* branch = zx::zx_cast<TZBDispRiyosya>(FDispCKRiyosyaList->ZXInsert(FDispCKRiyosyaList->IndexOf(last) + 1));
    // The resident comes with the copy, while ARiyosyaID decides place and number, so both must
    // mean the same resident.
    branch->Assign(&ASource);
    // Numbered after the highest branch whichever row is the source: copying branch 1 of three
    // gives 4.
    branch->EdaNo()->SetNumber(edaNo + 1);
    branch->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    branch->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    branch->ZXOpenKey()->ZXUserID()->SetNumber(AUserID);
    branch->KirokuDate()->SetIsNull(true);
    // An empty ID marks the row as holding no stored record; otherwise it would still point to the
    // source's record.
    branch->KirokuID()->SetIsNull(true);
    return branch;
}

void TZBDispCKRiyosyaView::SortRows(int AMode)
{
    // Mode 0 sorts by name, mode 1 by room first; another value leaves the order as it is.
    if (AMode != 0 && AMode != 1)
        return;
    FDispCKRiyosyaList->SortItems([AMode](const TObject* left, const TObject* right) {
        const auto& a = *static_cast<const TZBDispRiyosya*>(left);
        const auto& b = *static_cast<const TZBDispRiyosya*>(right);
        if (const int c = compareResidents(a, b, AMode == 1))
            return c < 0;
        // The time decides only between rows of equal branch number, so branches stay in number
        // order even when a later one has an earlier time.
        if (const int c = compare(ZXNumberOf(a.EdaNo()), ZXNumberOf(b.EdaNo())))
            return c < 0;
        return compareTime(*a.KirokuTime(), *b.KirokuTime()) < 0;
    });
}

// --- TZBDispCKKomoku / TZBDispCKKomokuView -----------------------------------------------

TZBDispCKKomoku::TZBDispCKKomoku(TObject* AOwner) : TZBCKKomoku(AOwner)
{
    FKey.EdaNo = MemberInsert(std::make_unique<TZXNumber>());
    FKey.KirokuDate = MemberInsert(std::make_unique<TZXDate>());
    FKey.KirokuID = MemberInsert(std::make_unique<TZXNumber>());
    FKey.KirokuTime = MemberInsert(std::make_unique<TZXTime>());
    FJuni_CKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
}

TZBDispCKKomokuView::TZBDispCKKomokuView(TObject* AOwner) : TZXBasic(AOwner)
{
    FDispCKKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBDispCKKomoku>()));
}

TZBDispCKKomoku* TZBDispCKKomokuView::Row(int AIndex) const
{
    return zx::zx_cast<TZBDispCKKomoku>(FDispCKKomokuList->Items(AIndex));
}

void TZBDispCKKomokuView::BuildRows(const TZXList& AItems, const TZXKirokuKomokuValueList& ARecords)
{
    FDispCKKomokuList->Clear();
    // The view's own key selects the unit, so it must be set before this call.
    const int group = ZXNumberOf(ZXOpenKey()->ZXUnyoGroupID());
    const int project = ZXNumberOf(ZXOpenKey()->ZXUnyoProjectID());
    for (int index = 0; index < AItems.Count(); ++index) {
        const auto* item = zx::zx_cast<TZBCKKomoku>(AItems.Items(index));
        if (item == nullptr || ZXNumberOf(item->ZXOpenKey()->ZXUnyoGroupID()) != group ||
            ZXNumberOf(item->ZXOpenKey()->ZXUnyoProjectID()) != project)
            continue; // another unit's item still takes its position
        auto* row = zx::zx_cast<TZBDispCKKomoku>(FDispCKKomokuList->ZXAdd());
        row->Assign(item);
        // The position counts skipped items too: when the first of three belongs to another unit,
        // the rows get 2 and 3.
        row->Juni_CKKomokuID()->SetNumber(index + 1);
        row->EdaNo()->SetNumber(1);
    }
    const auto rows = itemRows(*FDispCKKomokuList);
    for (int index = 0; index < ARecords.Count(); ++index) {
        const auto* record = zx::zx_cast<TZBCareKiroku>(ARecords.Items(index));
        if (record == nullptr)
            continue;
        const int item = ZXNumberOf(record->CKKomokuID());
        TZBDispCKKomoku* last = rows.last(item);
        if (last == nullptr)
            continue;
        placeRecord(*FDispCKKomokuList, *last, rows.maxEdaNo(item), *record);
    }
}

TZBDispCKKomoku* TZBDispCKKomokuView::FindRow(int ACKKomokuID, int AEdaNo) const
{
    return itemRows(*FDispCKKomokuList).find(ACKKomokuID, AEdaNo);
}

TZBDispCKKomoku* TZBDispCKKomokuView::LastBranchRow(int ACKKomokuID) const
{
    return itemRows(*FDispCKKomokuList).last(ACKKomokuID);
}

int TZBDispCKKomokuView::MaxEdaNo(int ACKKomokuID) const
{
    return itemRows(*FDispCKKomokuList).maxEdaNo(ACKKomokuID);
}

int TZBDispCKKomokuView::CountRows(int ACKKomokuID) const
{
    return itemRows(*FDispCKKomokuList).count(ACKKomokuID);
}

TZBDispCKKomoku* TZBDispCKKomokuView::AddBranchRow(const TZBDispCKKomoku& ASource, int AUnyoGroupID, int ACKKomokuID,
                                                   int AUserID, int AUnyoProjectID)
{
    const auto rows = itemRows(*FDispCKKomokuList);
    TZBDispCKKomoku* last = rows.last(ACKKomokuID);
    if (last == nullptr)
        return nullptr;
    const int edaNo = rows.maxEdaNo(ACKKomokuID);
    auto* branch = zx::zx_cast<TZBDispCKKomoku>(FDispCKKomokuList->ZXInsert(FDispCKKomokuList->IndexOf(last) + 1));
    // The item comes from the source and the place from ACKKomokuID, so they must agree, as for
    // the residents above.
    branch->Assign(&ASource);
    branch->EdaNo()->SetNumber(edaNo + 1);
    branch->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    branch->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    branch->ZXOpenKey()->ZXUserID()->SetNumber(AUserID);
    // Without these the new row would still name the source's record, date and time.
    branch->KirokuDate()->SetIsNull(true);
    branch->KirokuID()->SetIsNull(true);
    branch->KirokuTime()->SetIsNull(true);
    return branch;
}

void TZBDispCKKomokuView::SortRows()
{
    FDispCKKomokuList->SortItems([](const TObject* left, const TObject* right) {
        const auto& a = *static_cast<const TZBDispCKKomoku*>(left);
        const auto& b = *static_cast<const TZBDispCKKomoku*>(right);
        // Item position leads. The branch number is no key here, so after sorting the numbers
        // within an item need not ascend.
        if (const int c = compare(ZXNumberOf(a.Juni_CKKomokuID()), ZXNumberOf(b.Juni_CKKomokuID())))
            return c < 0;
        // A missing date counts as 0 and comes first, whereas a missing time comes last among rows
        // of the same date. A fresh branch row therefore stands before the dated rows of its item.
        const double dateA = a.KirokuDate()->IsNull() ? 0 : a.KirokuDate()->Date();
        const double dateB = b.KirokuDate()->IsNull() ? 0 : b.KirokuDate()->Date();
        if (const int c = compare(dateA, dateB))
            return c < 0;
        if (const int c = compareTime(*a.KirokuTime(), *b.KirokuTime()))
            return c < 0;
        return ZXNumberOf(a.KirokuID()) < ZXNumberOf(b.KirokuID());
    });
}

// --- TZBCKTaisyosyaKomoku / TZBCKTaisyosyaKomokuView ---------------------------------------

TZBCKTaisyosyaKomoku::TZBCKTaisyosyaKomoku(TObject* AOwner) : TZBRiyoRireki(AOwner)
{
    FCKKomoku = MemberInsert(std::make_unique<TZBCKKomoku>(this));
    FJuni_CKKomoku = MemberInsert(std::make_unique<TZXNumber>());
    FDispNO = MemberInsert(std::make_unique<TZXNumber>());
}

TZBCKTaisyosyaKomokuView::TZBCKTaisyosyaKomokuView(TObject* AOwner) : TZBRiyoRirekiView(AOwner)
{
    FCKTaisyosyaKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKTaisyosyaKomoku>()));
}

TZBCKTaisyosyaKomoku* TZBCKTaisyosyaKomokuView::Row(int AIndex) const
{
    return zx::zx_cast<TZBCKTaisyosyaKomoku>(FCKTaisyosyaKomokuList->Items(AIndex));
}

void TZBCKTaisyosyaKomokuView::BuildRows(bool ALoad, const TZXList& AItems)
{
    FCKTaisyosyaKomokuList->Clear();
    // Without items there are no rows to make, so the residents are not loaded either, even with
    // ALoad.
    if (AItems.Count() == 0)
        return;
    // Without ALoad the residents already held by the view are used.
    if (ALoad)
        LoadFromDB();
    for (int r = 0; r < RiyoRirekiList()->Count(); ++r) {
        const TZBRiyoRireki& resident = *Line(r);
        for (int k = 0; k < AItems.Count(); ++k) {
            auto* row = zx::zx_cast<TZBCKTaisyosyaKomoku>(FCKTaisyosyaKomokuList->ZXAdd());
            // Only the first row of a resident gets a number. Two residents with three items give
            // six rows, with 1 on the first, 2 on the fourth and none on the others.
            if (k == 0)
                row->DispNO()->SetNumber(r + 1);
            // The row takes over just these fields; any other field of the resident line that a
            // grid needs must be added here.
            row->ZXOpenKey()->ZXRiyosyaID()->Assign(resident.ZXOpenKey()->ZXRiyosyaID());
            row->RoomGroupID()->Assign(resident.RoomGroupID());
            row->RoomGroupName()->Assign(resident.RoomGroupName());
            row->RoomID()->Assign(resident.RoomID());
            row->RoomName()->Assign(resident.RoomName());
            row->RiyoKbnID()->Assign(resident.RiyoKbnID());
            row->RiyoKbnRyakuName()->Assign(resident.RiyoKbnRyakuName());
            row->Juni_RoomGroupID()->Assign(resident.Juni_RoomGroupID());
            row->Juni_RoomID()->Assign(resident.Juni_RoomID());
            // An entry that is no item still has its row and position, with the item ID left
            // empty.
            const auto* item = zx::zx_cast<TZBCKKomoku>(AItems.Items(k));
            if (item != nullptr)
                row->CKKomoku()->CKKomokuID()->Assign(item->CKKomokuID());
            row->Juni_CKKomoku()->SetNumber(k + 1);
        }
    }
}

void TZBCKTaisyosyaKomokuView::SortRows(int AMode)
{
    if (AMode != 0 && AMode != 1)
        return;
    FCKTaisyosyaKomokuList->SortItems([AMode](const TObject* left, const TObject* right) {
        const auto& a = *static_cast<const TZBCKTaisyosyaKomoku*>(left);
        const auto& b = *static_cast<const TZBCKTaisyosyaKomoku*>(right);
        if (const int c = compareResidents(a, b, AMode == 1))
            return c < 0;
        // Keeps the items in their built order, so the numbered row stays at the head of its
        // resident.
        return ZXNumberOf(a.Juni_CKKomoku()) < ZXNumberOf(b.Juni_CKKomoku());
    });
}

TZBCKTaisyosyaKomoku* TZBCKTaisyosyaKomokuView::FindRiyosya(const QString& ARiyosyaID) const
{
    for (int index = 0; index < FCKTaisyosyaKomokuList->Count(); ++index)
        if (Row(index)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == ARiyosyaID)
            return Row(index);
    return nullptr;
}

// --- the time columns ----------------------------------------------------------------------

namespace {

// A date-time to the minute: the day count and the minute of the day.
struct Minute {
    // Whole numbers make equality and order exact, which fractions of a day held as doubles do not
    // ensure.
    qint64 day = 0;
    int minute = 0;

    static Minute of(rtl::TDateTime value)
    {
        const double day = std::floor(value);
        // A time is a fraction of a day, here multiplied by 1440 minutes. Rounding matters: 8:30
        // may come out a hair below 510 and would otherwise be cut to 509, which is 8:29.
        int minute = static_cast<int>(std::lround((value - day) * 1440.0));
        Minute result{static_cast<qint64>(day), minute};
        // Rounding can reach the next day: 23:59:40 is 1439.67, becomes 1440 and turns into 0:00
        // of the following day.
        if (minute >= 1440) {
            result.day += 1;
            result.minute = minute - 1440;
        }
        return result;
    }
    int hour() const { return minute / 60; }
    rtl::TDateTime value() const
    {
        return static_cast<double>(day) + rtl::encodeTime(minute / 60, minute % 60, 0);
    }
    bool operator==(const Minute& other) const { return day == other.day && minute == other.minute; }
    bool operator<(const Minute& other) const
    {
        return day != other.day ? day < other.day : minute < other.minute;
    }
};

Minute minuteOf(const TZXDateTime& value)
{
    return Minute::of(value.GetDateTime());
}

void setMinute(TZXDateTime& target, Minute value)
{
    target.SetDateTime(value.value());
}

// One minute before the time of day, on the given day (the time wraps within the day).
Minute minuteBefore(qint64 day, const Minute& next)
{
    // Adding 1439 instead of subtracting 1 keeps the remainder from going negative: 540 (9:00)
    // gives 539 (8:59), and 0 gives 1439 (23:59).
    return Minute{day, (next.minute + 1439) % 1440};
}

} // namespace

rtl::TDateTime carerecords::hourAligned(int AHours, rtl::TDateTime ADateTime)
{
    const Minute at = Minute::of(ADateTime);
    qint64 day = at.day;
    // Minutes are dropped and the day follows the hour: 23:40 plus 2 gives hour 25, so 1:00 of the
    // next day; 1:15 minus 3 gives -2, so 22:00 of the day before. A single carry is made, so
    // AHours must lie between -24 and 24.
    int hour = at.hour() + AHours;
    if (AHours >= 0 && hour >= 24) {
        hour -= 24;
        day += 1;
    } else if (AHours < 0 && hour < 0) {
        hour += 24;
        day -= 1;
    }
    return Minute{day, hour * 60}.value();
}

TZBDipTime::TZBDipTime(TObject* AOwner) : TZXBasic(AOwner)
{
    FDateTimeRange = MemberInsert(std::make_unique<TZXDateTimeRange>());
    FIsTimeSet = MemberInsert(std::make_unique<TZXBoolean>());
}

void TZBDipTime::GetDispDateTime(int AKind, QString& AText) const
{
    const rtl::TDateTime from = FDateTimeRange->From()->GetDateTime();
    // Kind 1 gives date and time such as 04/05 09:30, kind 2 the time 09:30, another kind an empty
    // text. The start of the column alone is shown.
    if (AKind == 1)
        AText = rtl::formatDateTime(u"mm\"/\"dd\" \"hh\":\"nn", from);
    else if (AKind == 2)
        AText = rtl::formatDateTime(u"hh\":\"nn", from);
    else
        AText.clear();
}

TZBDipTimeListView::TZBDipTimeListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FKijunDateTime = MemberInsert(std::make_unique<TZXDateTime>());
    FFrCnt = MemberInsert(std::make_unique<TZXNumber>());
    FToCnt = MemberInsert(std::make_unique<TZXNumber>());
    FDispDateTimeRange = MemberInsert(std::make_unique<TZXDateTimeRange>());
    FDipTimeList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBDipTime>()));
}

TZBDipTime* TZBDipTimeListView::Column(int AIndex) const
{
    return zx::zx_cast<TZBDipTime>(FDipTimeList->Items(AIndex));
}

void TZBDipTimeListView::BuildColumns()
{
    FDipTimeList->Clear();
    // The reference time and both hour counts must be set first. With 10:20, -2 and 3 the columns
    // start at 8:00 and run to 13:00, six in all, as the end hour is included.
    const rtl::TDateTime reference = FKijunDateTime->GetDateTime();
    const Minute end = Minute::of(carerecords::hourAligned(ZXNumberOf(FToCnt), reference));
    // Steps through hourAligned rather than by adding 1/24, so no rounding error builds up and
    // passing midnight moves on the day.
    for (Minute t = Minute::of(carerecords::hourAligned(ZXNumberOf(FFrCnt), reference)); !(end < t);
         t = Minute::of(carerecords::hourAligned(1, t.value()))) {
        auto* column = zx::zx_cast<TZBDipTime>(FDipTimeList->ZXAdd());
        setMinute(*column->DateTimeRange()->From(), t);
        setMinute(*column->DateTimeRange()->To(), Minute{t.day, t.hour() * 60 + 59});
        // Marks an hourly column, which an exact time may still take over.
        column->IsTimeSet()->SetValue(false);
    }
    // The overall range runs from the first start to the last end, 8:00 to 13:59 in the case
    // above; without columns it keeps its old value.
    if (FDipTimeList->Count() > 0) {
        FDispDateTimeRange->From()->Assign(Column(0)->DateTimeRange()->From());
        FDispDateTimeRange->To()->Assign(Column(FDipTimeList->Count() - 1)->DateTimeRange()->To());
    }
}

void TZBDipTimeListView::BuildColumnsWithTimes(const QStringList& ATimes)
{
    BuildColumns();
    for (const QString& text : ATimes) {
        const std::optional<rtl::TDateTime> parsed = rtl::tryParseDateTime(text);
        if (!parsed)
            continue;
        const Minute at = Minute::of(*parsed);
        TZBDipTime* target = nullptr;
        int lastOfHour = -1;
        for (int index = 0; index < FDipTimeList->Count(); ++index) {
            TZBDipTime* column = Column(index);
            if (minuteOf(*column->DateTimeRange()->From()).hour() != at.hour())
                continue;
            lastOfHour = index;
            if (!column->IsTimeSet()->Value()) {
                target = column;
                break;
            }
        }
        // With hourly columns 8, 9 and 10, the time 9:20 takes over the 9:00 column and 9:40 gets
        // a new one behind it. There is no sort here, so times within an hour must come in
        // ascending order. An hour outside the columns goes to the end.
        if (target == nullptr) {
            const int position = lastOfHour >= 0 ? lastOfHour + 1 : FDipTimeList->Count();
            target = zx::zx_cast<TZBDipTime>(FDipTimeList->ZXInsert(position));
        }
        target->IsTimeSet()->SetValue(true);
        setMinute(*target->DateTimeRange()->From(), at);
    }
    const int count = FDipTimeList->Count();
    // Runs backwards because a column's end is worked out from the column after it, whose own end
    // must be set already; inserted columns have none until here. For the columns 8:00, 9:20, 9:40
    // and 10:00 the ends become 9:19, 9:39, 9:59 and 10:59.
    for (int index = count - 1; index >= 0; --index) {
        TZXDateTime& to = *Column(index)->DateTimeRange()->To();
        if (index == count - 1) {
            to.Assign(FDispDateTimeRange->To());
            continue;
        }
        const TZBDipTime& next = *Column(index + 1);
        const Minute nextTo = minuteOf(*next.DateTimeRange()->To());
        setMinute(to, minuteBefore(nextTo.day, minuteOf(*next.DateTimeRange()->From())));
    }
}

TZBDipTime* TZBDipTimeListView::FindHourColumn(rtl::TDateTime ADateTime) const
{
    // The day is not compared, so the hour is unique as long as the columns span no more than 24
    // hours.
    const int hour = Minute::of(ADateTime).hour();
    for (int index = 0; index < FDipTimeList->Count(); ++index) {
        TZBDipTime* column = Column(index);
        if (!column->IsTimeSet()->Value() && minuteOf(*column->DateTimeRange()->From()).hour() == hour)
            return column;
    }
    return nullptr;
}

TZBDipTime* TZBDipTimeListView::FindTimedColumn(rtl::TDateTime ADateTime) const
{
    // Both sides are rounded to the minute before the comparison, so it does not depend on exact
    // fractions of a day.
    const Minute at = Minute::of(ADateTime);
    for (int index = 0; index < FDipTimeList->Count(); ++index) {
        TZBDipTime* column = Column(index);
        if (column->IsTimeSet()->Value() && minuteOf(*column->DateTimeRange()->From()) == at)
            return column;
    }
    return nullptr;
}

void TZBDipTimeListView::SortByFrom()
{
    FDipTimeList->SortItems([](const TObject* left, const TObject* right) {
        return minuteOf(*static_cast<const TZBDipTime*>(left)->DateTimeRange()->From()) <
               minuteOf(*static_cast<const TZBDipTime*>(right)->DateTimeRange()->From());
    });
}

TZBDipTime* TZBDipTimeListView::AddTimedColumn(rtl::TDateTime ADateTime)
{
    const Minute at = Minute::of(ADateTime);
    // The search below relies on ascending starts.
    SortByFrom();
    TZBDipTime* target = nullptr;
    int insertAt = 0;
    for (int index = 0; index < FDipTimeList->Count(); ++index) {
        TZBDipTime* column = Column(index);
        const Minute from = minuteOf(*column->DateTimeRange()->From());
        if (from.day != at.day)
            continue;
        if (from.hour() < at.hour()) {
            insertAt = index + 1;
        } else if (from.hour() == at.hour()) {
            // A free hourly column of the same hour is taken over even when timed ones stand
            // before it; without one the new column goes behind the last start of that day not
            // later than the time.
            if (!column->IsTimeSet()->Value()) {
                target = column;
                break;
            }
            if (from.minute <= at.minute)
                insertAt = index + 1;
        }
    }
    if (target == nullptr)
        target = zx::zx_cast<TZBDipTime>(FDipTimeList->ZXInsert(insertAt));
    setMinute(*target->DateTimeRange()->From(), at);
    // A provisional end, replaced below once the neighbours are known.
    setMinute(*target->DateTimeRange()->To(), at);
    target->IsTimeSet()->SetValue(true);
    // The neighbours are read by position, so the list has to be in order again; the pointer still
    // names the same column afterwards.
    SortByFrom();
    const int position = FDipTimeList->IndexOf(target);
    // With 10:00 next, a column at 9:20 ends at 9:59. The last column ends with its own hour.
    if (position + 1 < FDipTimeList->Count())
        setMinute(*target->DateTimeRange()->To(),
                  minuteBefore(at.day, minuteOf(*Column(position + 1)->DateTimeRange()->From())));
    else
        setMinute(*target->DateTimeRange()->To(), Minute{at.day, at.hour() * 60 + 59});
    // The column before is extended or cut to meet the new one: the one from 8:00 ends at 9:19
    // instead of 8:59.
    if (position >= 1) {
        TZXDateTime& previousTo = *Column(position - 1)->DateTimeRange()->To();
        setMinute(previousTo, minuteBefore(minuteOf(previousTo).day, at));
    }
    return target;
}
