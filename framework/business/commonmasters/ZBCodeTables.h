#pragma once

// Code masters that fill list edits with code/name entries: the general code tables,
// the care-plan support offices, the staff affiliated to service organisations and the
// service organisations a staff member belongs to. They only load; key 1 of each entry
// is what list edits filter on.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

// One general code: code, name and key 1 (the kind's name) as the code/name record
// holds them, then the short names, the kind and its name, and the code as a number.
class TZBKakusyuCode : public TZXCodeName {
    ZX_CLASS(TZBKakusyuCode)
public:
    explicit TZBKakusyuCode(TObject* AOwner = nullptr);

    TZXText* const CodeRyaku1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CodeRyaku2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CodeSyubetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CodeSyubetuName = MemberInsert(std::make_unique<TZXText>());
    TZXAutoNumber* const CodeNum = MemberInsert(std::make_unique<TZXAutoNumber>());
};

class TZBKakusyuCodeM : public TZXCodeMaster {
    ZX_CLASS(TZBKakusyuCodeM)
public:
    explicit TZBKakusyuCodeM(TObject* AOwner = nullptr);

    // The codes of the open key's organisation and those kept for every organisation
    // (9999), of CSyubetu's kind when set, by kind and order. With CRiyoOnly the code
    // "4" of kind "0220" is left out.
    bool LoadFromDB() override;
    using TZXCodeMaster::FindByCode;
    // The first entry of that kind name and code.
    TZBKakusyuCode* FindByCode(const QString& ASyubetuName, const QString& ACode, const QString& AUnused) const;
    TZBKakusyuCode* Code(int Index) const;

    TZXBoolean* const CRiyoOnly = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CSyubetu = KeyInsert(std::make_unique<TZXText>());
};

// The care-plan support offices: organisations of social resource 600.
class TZBKyotakuSienM : public TZXCodeMasterA {
    ZX_CLASS(TZBKyotakuSienM)
public:
    explicit TZBKyotakuSienM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
};

// The staff affiliated to the organisation: code the staff code, name surname and
// given name, key 1 the staff category's name.
class TZBSyozokuSyokuinM : public TZXCodeMasterA {
    ZX_CLASS(TZBSyozokuSyokuinM)
public:
    explicit TZBSyozokuSyokuinM(TObject* AOwner = nullptr);

    // With CWithKanrisya the administrator first; then the distinct staff affiliated to
    // the open key's organisation (or to any of CKikanCDList), by reading (sort kind 0)
    // or by category and reading (1).
    bool LoadFromDB() override;

    int SortKind = 0;
    TZXBoolean* const CWithKanrisya = KeyInsert(std::make_unique<TZXBoolean>());
    // Comma-separated organisation codes; empty for the open key's organisation.
    TZXText* const CKikanCDList = KeyInsert(std::make_unique<TZXText>());
};

// The service organisations of the open key's staff member (the administrative staff
// member 9999999 for a key without one; or every organisation for a new staff member
// in charge, CIsNewTanto): code the organisation, name its name
// (with ": " and its service type with CAddCode), key 1 its scheme.
class TZBSyozokuKikanM : public TZXCodeMasterA {
    ZX_CLASS(TZBSyozokuKikanM)
public:
    explicit TZBSyozokuKikanM(TObject* AOwner = nullptr);

    // Ministry-defined resources first, then by scheme, service type and code. With
    // CIsNewTanto only the organisations of the login user's ranges.
    bool LoadFromDB() override;

    // Only the kinds that keep money in custody (classifications 080 and 090).
    TZXBoolean* const CSigenCDforAzukari = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const CSigenCD = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const CAddCode = MemberInsert(std::make_unique<TZXBoolean>());
    // Comma-separated service-classification codes, each in single quotes.
    TZXText* const CServiceBunruiKbn = MemberInsert(std::make_unique<TZXText>());
    TStringList* const CKikanCDList = MemberInsert(std::make_unique<TStringList>());
    TZXBoolean* const CIsNewTanto = MemberInsert(std::make_unique<TZXBoolean>());
};
