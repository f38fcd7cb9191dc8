#pragma once

// The billing groups: each group's settings, the offices and resources whose charges it
// invoices (each for a span of months) and its report patterns; and the module's list of
// every group.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <optional>

// A report pattern of a billing group: the layout of each document ("1" to "4").
class TZUTyohyoPattern : public TZXBasic {
    ZX_CLASS(TZUTyohyoPattern)
public:
    explicit TZUTyohyoPattern(TObject* AOwner = nullptr);

    // Layouts "2" and "4" print a stub (the copy kept by the office) on the same sheet.
    bool HasSeikyusyoHikae() const;
    bool HasRyosyusyoHikae() const;
    bool HasSeikyuRyosyuHikae() const;

    TZXNumber* const CyohyoPatternCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const CyohyoPatternName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyusyoYosiki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyosyusyoYosiki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyuRyosyuYosiki = MemberInsert(std::make_unique<TZXText>());
    // The notice printed on the documents of the pattern.
    TZXText* const RenrakuJiko = MemberInsert(std::make_unique<TZXText>());
};

// An office and resource of a billing group, from a first month on (to a last one).
class TZUSigen : public TZXBasic {
    ZX_CLASS(TZUSigen)
public:
    explicit TZUSigen(TObject* AOwner = nullptr);

    // Whether the month (its first day) lies within the entry's months.
    bool Covers(int yyyymm) const;

    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KanriStart = MemberInsert(std::make_unique<TZXNumber>());
    // Null: open.
    TZXNumber* const KanriEnd = MemberInsert(std::make_unique<TZXNumber>());
};

class TZUSeikyuKanriGroup : public TZXBasic {
    ZX_CLASS(TZUSeikyuKanriGroup)
public:
    explicit TZUSeikyuKanriGroup(TObject* AOwner = nullptr);

    // The group of SeikyuGroupNO with its services and patterns; false when it is not
    // there or a read fails.
    bool LoadFromDB() override;
    // The group's row, services and patterns, replacing what is stored; in the caller's
    // transaction or one of its own.
    bool SaveToDB() override;

    // Whether one of the group's offices is in the comma list of office codes.
    bool ContainsJigyosyo(const QString& AJigyosyoList) const;
    // The pattern of the code; none when the group has none of that code.
    TZUTyohyoPattern* FindTyohyoPattern(int ACode) const;
    // The default pattern code as a number, -1 when it is none.
    int DefaultPatternCode() const;
    // Whether payments are posted and balances carried ("2").
    bool RecordsPayments() const { return NyukinSyori->Text() == QLatin1String("2"); }
    // The service entry of the office and resource; none when the group has none.
    TZUSigen* FindSigen(int AJigyosyoCD, int ASigenCD) const;

    TZXNumber* const SeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const SeikyuGroupName = MemberInsert(std::make_unique<TZXText>());
    // From the first billing month to the last (null to: open).
    TZXDateRange* const YukoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const CyohyoPatternCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const NyukinSyori = MemberInsert(std::make_unique<TZXText>());
    // "2": invoices of zero yen are kept.
    TZXText* const ZeroSeikyusyo = MemberInsert(std::make_unique<TZXText>());
    // The document new invoices are issued as ("1" invoice, "2" invoice with receipt).
    TZXText* const SeikyusyoHakkoCyohyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyosyuHakkoTani = MemberInsert(std::make_unique<TZXText>());
    // "2": receipts are issued for payments.
    TZXText* const RyosyusyoHakkoJyoken = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiharaiHoho = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Hyojijun = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const SigenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSigen>()));
    TZXList* const TyohyoPatternList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUTyohyoPattern>()));
};

// The services (office and resource) of one group in one month.
class TZUSelSeikyuGroup : public TZXBasic {
    ZX_CLASS(TZUSelSeikyuGroup)
public:
    explicit TZUSelSeikyuGroup(TObject* AOwner = nullptr);

    // The group's services whose months hold CSeikyuTaisyoTuki.
    bool LoadFromDB() override;
    TZUSigen* FindSigen(int AJigyosyoCD, int ASigenCD) const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const SigenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSigen>()));
};

class TZUSeikyuKanriGroupListView : public TZXBasic {
    ZX_CLASS(TZUSeikyuKanriGroupListView)
public:
    explicit TZUSeikyuKanriGroupListView(TObject* AOwner = nullptr);

    // Every group with its services and patterns: by display order and number (sort
    // condition "2": by number).
    bool LoadFromDB() override;
    // Loads the list: whether at least one group exists; none when the read fails (shown).
    std::optional<bool> ExistsSeikyuGroup();
    TZUSeikyuKanriGroup* FindSeikyuGroup(int ANumber) const;
    // The group valid in the month of the date whose services hold the office and
    // resource in that month; none when there is none.
    TZUSeikyuKanriGroup* FindSeikyuGroupBySigen(int AJigyosyoCD, int ASigenCD, TDateTime ADate) const;
    TZUSeikyuKanriGroup* Group(int AIndex) const;

    TZXText* const CSortJun = KeyInsert(std::make_unique<TZXText>());
    TZXList* const SeikyuGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSeikyuKanriGroup>()));
};

// The start check of the billing modules: true when a billing group is registered; otherwise
// asks the user to register one ("請求グループの登録を行って下さい。") and answers false. A failed
// read answers false with the database error alone.
bool fSeikyuGroupRegistered();
