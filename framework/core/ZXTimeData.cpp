#include "framework/core/ZXTimeData.h"

using zx::publish;

namespace {

int compareValues(auto a, auto b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Unset times sort after set ones.
int compareTimes(const TZXTime* a, const TZXTime* b)
{
    if (a->IsNull() || b->IsNull())
        return compareValues(a->IsNull(), b->IsNull());
    return compareValues(a->ValueMin(), b->ValueMin());
}

} // namespace

ZX_REGISTER_CLASS(TZXTimeData, TZXBasic, publish(QStringLiteral("_TimePattern"), &TZXTimeData::ZXTimePattern),
                  publish(QStringLiteral("_TimeRange"), &TZXTimeData::ZXTimeRange),
                  publish(QStringLiteral("_TimeSEQ"), &TZXTimeData::ZXTimeSEQ))
ZX_REGISTER_CLASS(TZXTimeList, TZXList)

TZXTimeData::TZXTimeData(TObject* AOwner) : TZXBasic(AOwner)
{
    FTimePattern = MemberInsert(std::make_unique<TZXTimePattern>());
    FTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    FTimeSEQ = MemberInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FTimeSEQ, atCreating);
}

TZXTimeData::~TZXTimeData() = default;

TDateTime TZXTimeData::EntryDate() const
{
    const TZXDate* date = FTimePattern->GetDate();
    return date == nullptr || date->IsNull() ? TDateTime(0) : date->Date();
}

bool TZXTimeData::IsOverlap(const TZXTimeData* Other) const
{
    if (Other == nullptr || Other == this)
        return false;
    if (FTimePattern->PatternKbn == 2 || Other->FTimePattern->PatternKbn == 2) {
        if (EntryDate() != Other->EntryDate())
            return false;
    }
    if (FTimeRange->IsNull() || Other->FTimeRange->IsNull())
        return false;
    return FTimeRange->IsDuplicateEx(*Other->FTimeRange) || Other->FTimeRange->IsDuplicateEx(*FTimeRange);
}

TZXTimeList::TZXTimeList(TZXObject* AOwner, TZXDataClass AZXDataClass) : TZXList(AOwner, AZXDataClass) {}

TZXTimeList::~TZXTimeList() = default;

TZXTimeData* TZXTimeList::TimeData(int Index) const
{
    return zx::zx_cast<TZXTimeData>(Items(Index));
}

int TZXTimeList::Compare(const TZXTimeData* Entry1, const TZXTimeData* Entry2) const
{
    const int kind1 = Entry1->ZXTimePattern()->PatternKbn;
    const int kind2 = Entry2->ZXTimePattern()->PatternKbn;
    int order = 0;
    if (kind1 != 0 && kind1 != 2) {
        const auto rank = [this](int kind) {
            const auto found = FKindOrder.find(kind);
            return found == FKindOrder.end() ? kind : found->second;
        };
        order = compareValues(rank(kind1), rank(kind2));
    } else {
        order = compareValues(Entry1->EntryDate(), Entry2->EntryDate());
    }
    if (order == 0)
        order = compareTimes(Entry1->ZXTimeRange()->FrTime(), Entry2->ZXTimeRange()->FrTime());
    if (order == 0)
        order = compareTimes(Entry1->ZXTimeRange()->ToTime(), Entry2->ZXTimeRange()->ToTime());
    if (order == 0)
        order = compareValues(Entry1->ZXTimeSEQ()->Number(), Entry2->ZXTimeSEQ()->Number());
    return order;
}

void TZXTimeList::Sort()
{
    SortItems([this](const TObject* a, const TObject* b) {
        const auto* entry1 = zx::zx_cast<const TZXTimeData>(a);
        const auto* entry2 = zx::zx_cast<const TZXTimeData>(b);
        if (entry1 == nullptr || entry2 == nullptr)
            return entry1 != nullptr && entry2 == nullptr;
        return Compare(entry1, entry2) < 0;
    });
}
