#pragma once

// Names that each service organisation keeps for itself: the organisation-bound
// counterpart of the various-names master, with a kind prefix, a protection flag and a
// validity period per entry. The kind list offers the kinds such lists may take their
// names from.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

// One entry: the code, the name and, as the third text, its kind.
class TZBKikanBetuMeisyo : public TZXCodeName {
    ZX_CLASS(TZBKikanBetuMeisyo)
public:
    explicit TZBKikanBetuMeisyo(TObject* AOwner = nullptr);

    TZXText* Kubun() const { return Texts(2); }

    // True: protected from deletion.
    TZXBoolean* const SakujyoFlg = MemberInsert(std::make_unique<TZXBoolean>());
    // The organisation the entry was loaded from.
    TZXNumber* const KikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
};

class TZBKikanBetuM : public TZXCodeMaster {
    ZX_CLASS(TZBKikanBetuM)
public:
    explicit TZBKikanBetuM(TObject* AOwner = nullptr);

    // The entries of the open key's organisation (of every organisation with CAllLoad)
    // whose kind begins with CKubun, by kind, order and code.
    bool LoadFromDB() override;
    // Replaces the organisation's entries of the kinds by the list, numbered in list
    // order. Refused for a list loaded with CAllLoad: it holds other organisations'
    // entries, which the save would copy into this one.
    bool SaveToDB() override;
    // Deletes the organisation's entries of every kind beginning with CKubun.
    bool DeleteDB() override;
    using TZXCodeMaster::FindByCode;
    // The first entry of exactly that kind and code.
    TZBKikanBetuMeisyo* FindByCode(const QString& AKubun, const QString& ACode, const QString& AUnused) const;
    TZBKikanBetuMeisyo* Meisyo(int Index) const;

    TZXText* const CKubun = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CAllLoad = KeyInsert(std::make_unique<TZXBoolean>());
    // Another table of the same layout; empty for the organisation names table. Only a
    // plain (schema-qualified) table name is accepted.
    TZXText* const CTableName = KeyInsert(std::make_unique<TZXText>());

private:
    // The table to use; empty when CTableName is not a plain table name.
    QString TableName() const;
};

// The kinds named "方法" or "分類" of the general code kinds: code and name the kind's
// name as stored.
class TZBKikanBetuKubunM : public TZXCodeMasterA {
    ZX_CLASS(TZBKikanBetuKubunM)
public:
    explicit TZBKikanBetuKubunM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
};
