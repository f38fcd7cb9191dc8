#pragma once

// A recipient's home-visit nursing situation as a chain of movement events: the start
// of visits with the whole situation, the end of visits, and changes of one part
// (information provision, attending physician, main diseases and state, other
// services). Each part is a row of its own table under the movement's event key with a
// validity period that later movements close; a start or end movement also keeps the
// recipient's usage-history row of the organisation.
//
// Nothing here opens a transaction: the caller's save transaction makes a failed save
// or delete leave every table as it was.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/movements/MovementRows.h"

#include <memory>

// The operation kinds of a movement (the event's 業務区分ID).
enum TZLIdoKbn : int {
    ikHomonKaisi = 1,   // start of visits: the whole situation
    ikHomonSyuryo = 2,  // end of visits
    ikJyohoTeikyo = 3,  // change of information provision
    ikSyujii = 4,       // change of attending physician
    ikSyusyobyo = 5,    // change of main diseases and state
    ikTaSvc = 6,        // change of other services used
};

// One part of a movement: a row of its table under the event key, with the movement
// date and a validity period.
class TZLIdoPart : public TZXBasic {
    ZX_CLASS(TZLIdoPart)
public:
    explicit TZLIdoPart(TObject* AOwner = nullptr);

    // The row of the event key; true also when there is none.
    bool LoadFromDB() override;
    // The row is replaced by one with every column.
    bool SaveToDB() override;
    bool DeleteDB() override;

    virtual QString TableName() const { return QString(); }
    // Every column of the table but the event key, with its member.
    virtual movements::Columns Columns() const { return {}; }
    // The columns a list of movements reads.
    virtual movements::Columns ListColumns() const { return Columns(); }
    virtual TZXDateRange* Period() const { return nullptr; }
    // The period's column names.
    virtual QString PeriodStartColumn() const { return QString(); }
    virtual QString PeriodEndColumn() const { return QString(); }

    TZXDate* const IdoDate = KeyInsert(std::make_unique<TZXDate>());
};

class TZLIdoHomonJyokyo : public TZLIdoPart {
    ZX_CLASS(TZLIdoHomonJyokyo)
public:
    explicit TZLIdoHomonJyokyo(TObject* AOwner = nullptr);
    QString TableName() const override;
    movements::Columns Columns() const override;
    movements::Columns ListColumns() const override;
    // The end data a movement closing the visit writes into the start's row.
    movements::Columns EndColumns() const;
    TZXDateRange* Period() const override { return HomonDate; }
    QString PeriodStartColumn() const override;
    QString PeriodEndColumn() const override;

    TZXNumber* const SvcKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const HomonDate = MemberInsert(std::make_unique<TZXDateRange>());
    TZXTime* const HomonSyuryoTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const HomonSyuryoJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HomonSyuryoNaiyoHoka = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const SiboUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const SiboDate = MemberInsert(std::make_unique<TZXDate>());
    TZXTime* const SiboTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const SiboBasyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiboBasyoHoka = MemberInsert(std::make_unique<TZXText>());
    // The key of the usage-history row the movement made (organisation and start).
    TZXNumber* const KeySvcKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KeyKaisiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const StartJiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const StartJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EndJiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const EndJyokyo = MemberInsert(std::make_unique<TZXText>());
};

class TZLIdoJyohoTeikyo : public TZLIdoPart {
    ZX_CLASS(TZLIdoJyohoTeikyo)
public:
    explicit TZLIdoJyohoTeikyo(TObject* AOwner = nullptr);
    QString TableName() const override;
    movements::Columns Columns() const override;
    TZXDateRange* Period() const override { return JyohoTeikyoDate; }
    QString PeriodStartColumn() const override;
    QString PeriodEndColumn() const override;

    TZXDateRange* const JyohoTeikyoDate = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const TeikyoGaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TeikyosakiName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiGakkouName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiIryoKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const GakkouJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const GakkouTenKaisu = MemberInsert(std::make_unique<TZXNumber>());
};

class TZLIdoSyujiiInfo : public TZLIdoPart {
    ZX_CLASS(TZLIdoSyujiiInfo)
public:
    explicit TZLIdoSyujiiInfo(TObject* AOwner = nullptr);
    QString TableName() const override;
    movements::Columns Columns() const override;
    TZXDateRange* Period() const override { return SyujiiDate; }
    QString PeriodStartColumn() const override;
    QString PeriodEndColumn() const override;

    TZXDateRange* const SyujiiDate = KeyInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const IryoKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SyujiiName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryoKikanName = MemberInsert(std::make_unique<TZXText>());
};

class TZLIdoRiyoSyusyobyo : public TZLIdoPart {
    ZX_CLASS(TZLIdoRiyoSyusyobyo)
public:
    explicit TZLIdoRiyoSyusyobyo(TObject* AOwner = nullptr);
    QString TableName() const override;
    movements::Columns Columns() const override;
    TZXDateRange* Period() const override { return SinsinJyotaiDate; }
    QString PeriodStartColumn() const override;
    QString PeriodEndColumn() const override;

    TZXDateRange* const SinsinJyotaiDate = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const SinsinJyotai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syobyo1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syobyo2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syobyo3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyobyoNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KijyunKokujiSippeiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const JinkoKokyukiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const KikanKanyureSiyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyokusoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CyojyusyojiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyunCyojyusyojiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    // Designated-disease codes, stored as their comma text.
    TStringList* const GaitoSippeiCodeList = MemberInsert(std::make_unique<TStringList>());
};

class TZLTaSvcRiyo : public TZLIdoPart {
    ZX_CLASS(TZLTaSvcRiyo)
public:
    explicit TZLTaSvcRiyo(TObject* AOwner = nullptr);
    QString TableName() const override;
    movements::Columns Columns() const override;
    TZXDateRange* Period() const override { return TaRiyoDate; }
    QString PeriodStartColumn() const override;
    QString PeriodEndColumn() const override;

    TZXDateRange* const TaRiyoDate = KeyInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const TaSvcKikanID1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TaSvcKikanID2 = MemberInsert(std::make_unique<TZXNumber>());
};

// The recipient's usage-history row of one organisation, by its start.
class TZLRiyoJyokyo : public TZXBasic {
    ZX_CLASS(TZLRiyoJyokyo)
public:
    explicit TZLRiyoJyokyo(TObject* AOwner = nullptr);

    // Reads the end of the row; true also when there is none.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXDateRange* const OldRiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const OldKikanCD = KeyInsert(std::make_unique<TZXText>());
};

class TZLIdoHomonInfo : public TZXEventRec {
    ZX_CLASS(TZLIdoHomonInfo)
public:
    explicit TZLIdoHomonInfo(TObject* AOwner = nullptr);

    // The movement date becomes the event's target date, so that the previous event
    // of the chain can be looked up before a save.
    void IdoDateToKey();
    // The key goes to the five parts too.
    void OpenKeyAssign(const TZXOpenKey* AOpenKey) override;
    // The event, then its parts.
    bool LoadFromDB() override;
    // The event and the parts of its kind, with what the kind changes in the usage
    // history and in the earlier movements of the chain.
    bool SaveToDB() override;
    // The event and the parts of its kind; a real delete (not the one that opens a
    // save) also undoes what the kind changed in the usage history and the chain.
    bool DeleteDB() override;

    // On the movement in the previous-event slot (nothing without one): its part's end.
    bool SetPrevJyohoTeikyoEnd(const TZXDate* ADate);
    bool SetPrevSyujiiEnd(const TZXDate* ADate);
    bool SetPrevSyusyobyoEnd(const TZXDate* ADate);
    bool SetPrevTaSvcEnd(const TZXDate* ADate);
    // Empties the end data of its visit-status row.
    bool ClearPrevHomonEnd();

    // The part that a change of the kind saves (none for the other kinds).
    TZLIdoPart* PartOfKind(int AKind) const;

    TZXDate* const IdoDate = KeyInsert(std::make_unique<TZXDate>());
    TZLIdoHomonJyokyo* const IdoHomonJyokyo = MemberInsert(std::make_unique<TZLIdoHomonJyokyo>(this));
    TZLIdoJyohoTeikyo* const IdoJyohoTeikyo = MemberInsert(std::make_unique<TZLIdoJyohoTeikyo>(this));
    TZLIdoSyujiiInfo* const IdoSyujiiInfo = MemberInsert(std::make_unique<TZLIdoSyujiiInfo>(this));
    TZLIdoRiyoSyusyobyo* const IdoRiyoSyusyobyo = MemberInsert(std::make_unique<TZLIdoRiyoSyusyobyo>(this));
    TZLTaSvcRiyo* const IdoTaSvcRiyo = MemberInsert(std::make_unique<TZLTaSvcRiyo>(this));

private:
    bool SaveRows();
    int Kind() const;
    void KeyToParts();
    // The four parts a start movement holds after its visit status, in saving order.
    std::vector<TZLIdoPart*> LaterParts() const;
    // Sets the end column of the part's row of the event key to the date (null: open).
    static bool SetPartEnd(const TZLIdoPart& APart, const TZXOpenKey& AEventKey, const TZXDate* ADate);
    bool SetPrevPartEnd(int AKind, const TZXDate* ADate);
    // For the end of visits: the part's row of the latest earlier movement of kind 1
    // or AKind gets the end date (null reopens it); nothing when there is none.
    bool SetLatestPartEnd(int AKind, const TZXDate* ADate);
    // Moves the usage-history row of the visit status's key to the organisation and
    // start, with the end given (none: the old row's end).
    bool ReplaceRiyoJyokyo(const TZXNumber* AKikanID, const TZXDate* AStart, const TZXDate* AEnd);
    bool SetRiyoJyokyoEnd(const TZXDate* AEnd);

    // Set once the copy was loaded or saved: its guard then holds the version of the
    // recipient's movements it read.
    bool FMovementsRead = false;
    // The usage-history key the visit status held before a save, until that save's
    // transaction commits (shared with the commit, which may come after the movement).
    struct THeldKey {
        TZXNumber KikanID;
        TZXDate KaisiDate;
        bool Pending = false;
    };
    std::shared_ptr<THeldKey> FHeldKey = std::make_shared<THeldKey>();
};

class TZLIdoHomonInfoView : public TZXBasic {
    ZX_CLASS(TZLIdoHomonInfoView)
public:
    explicit TZLIdoHomonInfoView(TObject* AOwner = nullptr);

    // The movements of the open key's project (and task, when set) under the
    // conditions, with the parts of the joined periods.
    bool LoadFromDB() override;
    TZLIdoHomonInfo* Info(int AIndex) const;
    // The movements of these recipients, in place of the open key's one (a run reading
    // the month of many recipients at once); none: as the key and CIsUseRiyosyaOpenKey say.
    void SetRecipients(const QStringList& ARecipients) { FRecipients = ARecipients; }

    TZXBoolean* const CIsUseRiyosyaOpenKey = KeyInsert(std::make_unique<TZXBoolean>());
    TZXDateRange* const CIdoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TStringList* const CIdoKbn = KeyInsert(std::make_unique<TStringList>());
    TZXText* const CSortOrder = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CParentEventDate = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CParentEventID = KeyInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const CHomonJyokyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const CSyusyobyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const CJyohoTeikyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const CSyujiiInfoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const CTaSvcRiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const IdoHomonInfoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLIdoHomonInfo>()));

private:
    QStringList FRecipients;
};
