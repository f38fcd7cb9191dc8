#pragma once

// The detail rows a movement owns from its date on: the room, the weekly schedule's
// validity, the care manager, a suspension of use and the billing information. Each is
// keyed by the movement's event key (operation group, event date, event ID) and
// carries a validity period; a later movement of the same concern closes it. Loads
// ignore a missing row; saves rewrite the row (delete, then insert); every statement
// error answers false.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/movements/MovementRows.h"

// A detail of one row per movement: the subclass names its table, key and columns.
class TZBIdoDetail : public TZXBasic {
    ZX_CLASS(TZBIdoDetail)
public:
    explicit TZBIdoDetail(TObject* AOwner = nullptr);

    // The event date and ID of the owning movement, set by it before a load or save
    // (the room also takes the group from its own member).
    TZXDate* EventDate() const { return FEventDate; }
    TZXNumber* EventID() const { return FEventID; }

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The key columns of the row in the table.
    virtual movements::KeyColumns RowKey() const;

protected:
    virtual QString Table() const = 0;
    virtual movements::Columns RowColumns() const = 0;

private:
    TZXDate* FEventDate;
    TZXNumber* FEventID;
};

// The room of a movement (BASIC.RI異動居室), with the operation group as its own member.
class TZBIdoKyositu : public TZBIdoDetail {
    ZX_CLASS(TZBIdoKyositu)
public:
    explicit TZBIdoKyositu(TObject* AOwner = nullptr);

    TZXNumber* UnyoID() const { return FUnyoID; }
    TZXNumber* KyosituID() const { return FKyosituID; }
    TZXDate* StDate() const { return FStDate; }
    TZXDate* EdDate() const { return FEdDate; }
    TZXTime* StTime() const { return FStTime; }
    TZXTime* EdTime() const { return FEdTime; }
    TZXNumber* TasyoRiyu() const { return FTasyoRiyu; }
    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    TZXNumber* TensituSanteiKbn() const { return FTensituSanteiKbn; }

    movements::KeyColumns RowKey() const override;

protected:
    QString Table() const override;
    movements::Columns RowColumns() const override;

private:
    TZXNumber* FUnyoID;
    TZXNumber* FKyosituID;
    TZXDate* FStDate;
    TZXDate* FEdDate;
    TZXTime* FStTime;
    TZXTime* FEdTime;
    TZXNumber* FTasyoRiyu;
    TZXKikanID* FServiceKikanID;
    TZXNumber* FTensituSanteiKbn;
};

// Validity of the weekly schedule (BASIC.RI異動週間履歴).
class TZBIdoSyukanRireki : public TZBIdoDetail {
    ZX_CLASS(TZBIdoSyukanRireki)
public:
    explicit TZBIdoSyukanRireki(TObject* AOwner = nullptr);

    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    TZXDateRange* TekiyoDate() const { return FTekiyoDate; }

protected:
    QString Table() const override;
    movements::Columns RowColumns() const override;

private:
    TZXKikanID* FServiceKikanID;
    TZXDateRange* FTekiyoDate;
};

// The care manager (BASIC.RI異動ケアマネ), possibly consigned to or from another office.
class TZBCaremanage : public TZBIdoDetail {
    ZX_CLASS(TZBCaremanage)
public:
    explicit TZBCaremanage(TObject* AOwner = nullptr);

    TZXDateRange* TekiyoDate() const { return FTekiyoDate; }
    TZXSyokuinID* CaremanID() const { return FCaremanID; }
    TZXKikanID* CaremanKikanID() const { return FCaremanKikanID; }
    TZXBoolean* ItakuSaki_Umu() const { return FItakuSakiUmu; }
    TZXKikanID* ItakuSaki_KikanID() const { return FItakuSakiKikanID; }
    TZXNumber* ItakuSaki_CaremanID() const { return FItakuSakiCaremanID; }
    TZXBoolean* ItakuMoto_Umu() const { return FItakuMotoUmu; }
    TZXKikanID* ItakuMoto_KikanID() const { return FItakuMotoKikanID; }
    TZXNumber* ItakuMoto_CaremanID() const { return FItakuMotoCaremanID; }

    // The row, and the care manager's name from the staff master ("surname given").
    bool LoadFromDB() override;

protected:
    QString Table() const override;
    movements::Columns RowColumns() const override;

private:
    TZXDateRange* FTekiyoDate;
    TZXSyokuinID* FCaremanID;
    TZXKikanID* FCaremanKikanID;
    TZXBoolean* FItakuSakiUmu;
    TZXKikanID* FItakuSakiKikanID;
    TZXNumber* FItakuSakiCaremanID;
    TZXBoolean* FItakuMotoUmu;
    TZXKikanID* FItakuMotoKikanID;
    TZXNumber* FItakuMotoCaremanID;
};

// A suspension of use (BASIC.RI異動一時中止), keyed by the open key's event key.
class TZBIdoIntervalCancel : public TZBIdoDetail {
    ZX_CLASS(TZBIdoIntervalCancel)
public:
    explicit TZBIdoIntervalCancel(TObject* AOwner = nullptr);

    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    TZXDateRange* TekiyoDate() const { return FTekiyoDate; }

    movements::KeyColumns RowKey() const override;

protected:
    QString Table() const override;
    movements::Columns RowColumns() const override;

private:
    TZXKikanID* FServiceKikanID;
    TZXDateRange* FTekiyoDate;
};

// One billing value: a calculation item with its stored text or number, its validity
// and its counting period.
class TZBSeikyuJyohoValue : public TZXBasic {
    ZX_CLASS(TZBSeikyuJyohoValue)
public:
    explicit TZBSeikyuJyohoValue(TObject* AOwner = nullptr);

    TZXText* ItemID() const { return FItemID; }
    TZXText* ValueText() const { return FValueText; }
    TZXNumber* ValueNum() const { return FValueNum; }
    TZXDateRange* TekiyoKikan() const { return FTekiyoKikan; }
    TZXDateRange* KisanDateRange() const { return FKisanDateRange; }

    // Neither text nor number stored.
    bool IsValueNull() const { return FValueText->IsNull() && FValueNum->IsNull(); }

private:
    TZXText* FItemID;
    TZXText* FValueText;
    TZXNumber* FValueNum;
    TZXDateRange* FTekiyoKikan;
    TZXDateRange* FKisanDateRange;
};

// The billing information of a movement (BASIC.RK請求情報): one row per value that
// holds something, keyed by the open key's event key and the item.
class TZBSeikyuJyoho : public TZXBasic {
    ZX_CLASS(TZBSeikyuJyoho)
public:
    explicit TZBSeikyuJyoho(TObject* AOwner = nullptr);

    TZXList* SeikyuJyohoValueList() const { return FValueList; }
    TZBSeikyuJyohoValue* Value(int AIndex) const;
    TZBSeikyuJyohoValue* AddValue();

    // What a save takes from the owning movement: the validity start of every value and
    // the organisation of the rows.
    void SetMovement(const TZXDate* AIdoDate, const TZXKikanID* AServiceKikanID);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXList* FValueList;
    const TZXDate* FIdoDate = nullptr;
    const TZXKikanID* FServiceKikanID = nullptr;
};

// One day-by-day change of the basic calculation: on the day, the resource kind (a
// number as text) and the selected fee items.
class TZBIdoBasicSvcChangeInfo : public TZXBasic {
    ZX_CLASS(TZBIdoBasicSvcChangeInfo)
public:
    explicit TZBIdoBasicSvcChangeInfo(TObject* AOwner = nullptr);

    // Numbered at save after the highest number in the list, from 1.
    TZXNumber* SEQNo() const { return FSEQNo; }
    TZXDate* RiyoDate() const { return FRiyoDate; }
    TZXText* KaigoNaiyoKbn() const { return FKaigoNaiyoKbn; }
    TStringList* SanteiKomokuSelList() const { return FSanteiKomokuSelList; }

private:
    TZXNumber* FSEQNo;
    TZXDate* FRiyoDate;
    TZXText* FKaigoNaiyoKbn;
    TStringList* FSanteiKomokuSelList;
};

// The basic-calculation changes of a use start (BASIC.RI異動基本算定変更 and, per
// selected item, BASIC.RI異動基本変更利用料), keyed by the open key's event key.
class TZBIdoBasicSvcChange : public TZXBasic {
    ZX_CLASS(TZBIdoBasicSvcChange)
public:
    explicit TZBIdoBasicSvcChange(TObject* AOwner = nullptr);

    TZXList* IdoBasicSvcChangeInfoList() const { return FInfoList; }
    TZBIdoBasicSvcChangeInfo* Info(int AIndex) const;
    TZBIdoBasicSvcChangeInfo* AddInfo();
    TZBIdoBasicSvcChangeInfo* FindSvcChangeInfo(int ASEQNo) const;

    // The changes by day, with their items; the entries take the open key.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXList* FInfoList;
};

// The event key of the open key: operation group, event date and event ID.
movements::KeyColumns ZBOpenEventKey(const TZXBasic& AData);
