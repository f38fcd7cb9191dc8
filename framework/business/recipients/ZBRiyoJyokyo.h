#pragma once

// Where a recipient is or was served (organisation, period, staff member in
// charge, why usage ended) and the recipient's illnesses with onset, cure,
// physician and course.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

namespace db {
class Query;
}

class TZBRiyoJyokyo : public TZXBasic {
    ZX_CLASS(TZBRiyoJyokyo)
public:
    explicit TZBRiyoJyokyo(TObject* AOwner = nullptr);

    TZXDateRange* const RiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDate* const TodokedeDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KikanCD = MemberInsert(std::make_unique<TZXText>());
    // -1 when no staff member is in charge.
    TZXSyokuinID* const TantosyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXText* const NyusyoMae = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TyusiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const MaeJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const AtoJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KensakuKbnCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyoKbnCD = MemberInsert(std::make_unique<TZXText>());
};

class TZBShippeiJyoukyou : public TZXBasic {
    ZX_CLASS(TZBShippeiJyoukyou)
public:
    explicit TZBShippeiJyoukyou(TObject* AOwner = nullptr);

    TZXAutoNumber* const SeqNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const Byoumei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    // "1": the onset is a date, otherwise a text.
    TZXText* const HatubyouDateKubun = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const HatubyouDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HatubyouDateString = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TiyuDateKubun = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const TiyuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const TiyuDateString = MemberInsert(std::make_unique<TZXText>());
    // "2": cured.
    TZXText* const TiyuUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryouKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Isimei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyujiiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXTel* const Tel = MemberInsert(std::make_unique<TZXTel>());
    TZXText* const KeikaKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TiryouNaiyou = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Jyuni = MemberInsert(std::make_unique<TZXNumber>());
};

namespace recipients {
class RecipientReads;

// The usage lists of a recipient by the kind of organisation.
struct UsageLists {
    TZXList* support = nullptr;     // care management
    TZXList* home = nullptr;        // home services
    TZXList* facility = nullptr;    // facilities
    TZXList* nonInsured = nullptr;  // services outside the insurance
};

// Usage rows go to the list of their organisation's kind: a social resource above
// 5000 is outside the insurance, otherwise the provider category "1", "2" or "3"
// decides; rows of any other category are not held. byStartDate orders by start
// date (newest first) before the organisation.
void addUsageReads(RecipientReads& reads, bool byStartDate, const UsageLists& lists);
bool saveUsage(db::Query& query, const QString& storedId, const UsageLists& lists);
// Deletes the recipient's usage rows that the lists hold, the ones saveUsage writes
// again, and keeps the rows the lists have no place for.
bool deleteListedUsage(db::Query& query, const QString& storedId);
void addIllnessReads(RecipientReads& reads, TZXList& list);
bool saveIllnesses(db::Query& query, const QString& storedId, const TZXList& list);

} // namespace recipients
