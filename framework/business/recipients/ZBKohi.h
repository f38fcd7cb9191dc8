/*
 * Declares five kinds of dated record held in lists under a recipient, plus the stage record and
 * stage master for the food and room limits. Each record creates its own fields while it is being
 * constructed and carries its validity in TekiyoKikan. Each kind has a pair of functions in
 * recipients: the add function takes the RecipientReads and the list to fill, the save function
 * takes a query, the stored id and a list, and answers with a bool. A special admission record
 * does not point into the master but carries a stage record of its own, with the limit amounts
 * inside it.
 */
#pragma once

// The periods during which a recipient's own payment is covered or reduced:
// public-expense schemes, high-cost service limits, social-welfare reductions,
// burden reductions granted by social-welfare corporations and the food and room
// burden limits of special admission. Loaded newest first and rewritten as a whole
// with the recipient; fee and claim calculations read them.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

namespace db {
class Query;
}

// The one record here derived from TZXTimeData; the other period records derive from TZXBasic or
// TZXData, so code handling all five cannot count on the TZXTimeData interface.
class TZBKohi : public TZXTimeData {
    ZX_CLASS(TZBKohi)
public:
    explicit TZBKohi(TObject* AOwner = nullptr);

    // The unique_ptr is handed over to MemberInsert, so callers must not delete a field. The
    // pointer itself is const and stays the same for the life of the record; only the value behind
    // it changes. Initialisers run in declaration order, before the constructor body, so that body
    // can already use every field.
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const KohiFutanCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiJyukyusyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KohiFutansyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const Jyoken1 = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const KohiJikofutan = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JikofutanJyogenGaku = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBKogaku : public TZXBasic {
    ZX_CLASS(TZBKogaku)
public:
    explicit TZBKogaku(TObject* AOwner = nullptr);

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const KogakuKubun = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyotokuKubunCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Jyogengaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const DairiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Naiyo = MemberInsert(std::make_unique<TZXText>());
};

class TZBHojinGenmen : public TZXBasic {
    ZX_CLASS(TZBHojinGenmen)
public:
    explicit TZBHojinGenmen(TObject* AOwner = nullptr);

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    // A TZXNumber, whereas the four Wariai fields of TZBHojinKeigen are TZXFloat; code shared
    // between the two records has to deal with both field types.
    TZXNumber* const Genmenritu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Naiyo = MemberInsert(std::make_unique<TZXText>());
};

class TZBHojinKeigen : public TZXData {
    ZX_CLASS(TZBHojinKeigen)
public:
    explicit TZBHojinKeigen(TObject* AOwner = nullptr);

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXFloat* const KeigenWariai = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KakuninNum = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const KaigohiKeigenHitaisyo = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const KaigohiKeisanKbn = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const SyokuhiKeigenWariai = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const KyojyuhiKeigenWariai = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const SonotaKeigenWariai = MemberInsert(std::make_unique<TZXFloat>());
};

// A burden stage of special admission (its code the stage) with its limit amounts.
class TZBFutanDankaiGendo : public TZXCodeName {
    ZX_CLASS(TZBFutanDankaiGendo)
public:
    explicit TZBFutanDankaiGendo(TObject* AOwner = nullptr);

    // The seven limits sit side by side in one record, so a single stage code brings all of them.
    // The record has no period of its own: dates come from CKijyunDate in the master or from
    // TekiyoKikan in TZBTokuteiNyusyo.
    TZXNumber* const SyokuhiGendoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UKosituGendoGaku201204 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnitKosituGendoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnitJyunKosituGendoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JyuraiKosituFukusiGendoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JyuraiKosituIryoGendoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TasyosituGendoGaku = MemberInsert(std::make_unique<TZXNumber>());
};

// The burden stages valid on the reference date.
class TZBFutanDankaiGendoM : public TZXCodeMaster {
    ZX_CLASS(TZBFutanDankaiGendoM)
public:
    explicit TZBFutanDankaiGendoM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // The result has the base type TZXCodeName, so a caller that needs the limit amounts must cast
    // it to TZBFutanDankaiGendo.
    TZXCodeName* FindByCode(const QString& ACode) override;

    TZXDate* const CKijyunDate = MemberInsert(std::make_unique<TZXDate>());
};

// The food and room burden limits of special admission over a period.
class TZBTokuteiNyusyo : public TZXData {
    ZX_CLASS(TZBTokuteiNyusyo)
public:
    explicit TZBTokuteiNyusyo(TObject* AOwner = nullptr);

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    // Built with this record as its owner while the record is still under construction: at that
    // moment only the base part and TekiyoKikan exist, Biko does not.
    TZBFutanDankaiGendo* const FutanDankaiGendo = MemberInsert(std::make_unique<TZBFutanDankaiGendo>(this));
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
};

namespace recipients {
class RecipientReads;

// All five pairs share the same two signatures and take a plain TZXList, so the compiler does not
// notice when the list of one kind is passed to the functions of another. Reading needs a list it
// may change, saving takes it as const.
void addPublicExpenseReads(RecipientReads& reads, TZXList& list);
bool savePublicExpense(db::Query& query, const QString& storedId, const TZXList& list);
void addHighCostReads(RecipientReads& reads, TZXList& list);
bool saveHighCost(db::Query& query, const QString& storedId, const TZXList& list);
void addWelfareReductionReads(RecipientReads& reads, TZXList& list);
bool saveWelfareReductions(db::Query& query, const QString& storedId, const TZXList& list);
void addBurdenReductionReads(RecipientReads& reads, TZXList& list);
bool saveBurdenReductions(db::Query& query, const QString& storedId, const TZXList& list);
void addSpecialAdmissionReads(RecipientReads& reads, TZXList& list);
bool saveSpecialAdmissions(db::Query& query, const QString& storedId, const TZXList& list);

} // namespace recipients
