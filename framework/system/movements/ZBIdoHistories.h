#pragma once

// The recipient's long-lived histories that movements keep in step: the usage history
// (BASIC.利用履歴: one row per period of use of a service organisation), the hospital
// stays (BASIC.R利用者入退院履歴) and the stay-outs (BASIC.R利用者外泊外出履歴). The stay
// records are schedule entries: the pattern's period carries the leaving and return
// dates, the time range the leaving and return times. Every load, save and delete runs
// inside the caller's transaction and answers false when a statement failed.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/system/movements/MovementRows.h"

#include <QString>

#include <optional>

// The recipient module's records have a usage-history class of the same name with a
// different shape (subsystems once built apart); this one lives in its own namespace.
namespace movements {

// One usage-history row, keyed by the open key's recipient, the organisation (as the
// text of its number) and the start of the period. A changed key is a new row: moving
// a row means deleting the old one and saving a new one.
class TZBRiyoJyokyo : public TZXBasic {
    ZX_CLASS(TZBRiyoJyokyo)
public:
    explicit TZBRiyoJyokyo(TObject* AOwner = nullptr);

    TZXDateRange* OldRiyoKikan() const { return FOldRiyoKikan; }
    TZXDate* OldTodokedeDate() const { return FOldTodokedeDate; }
    TZXText* OldKikanCD() const { return FOldKikanCD; }
    TZXSyokuinID* OldTantosyaCD() const { return FOldTantosyaCD; }
    TZXText* OldNyusyoMae() const { return FOldNyusyoMae; }
    TZXText* OldTyusiCD() const { return FOldTyusiCD; }
    TZXText* OldMaeJyokyo() const { return FOldMaeJyokyo; }
    TZXText* OldAtoJyokyo() const { return FOldAtoJyokyo; }
    TZXText* OldNaiyo() const { return FOldNaiyo; }
    TZXText* OldKensakuKbnCD() const { return FOldKensakuKbnCD; }
    TZXText* OldRiyoKbnCD() const { return FOldRiyoKbnCD; }
    TZXNumber* OldRiyoKbnID() const { return FOldRiyoKbnID; }

    // Sets organisation and start date of the key.
    void SetKey(const QString& AKikanCD, const TZXDate* AStartDate);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXDateRange* FOldRiyoKikan;
    TZXDate* FOldTodokedeDate;
    TZXText* FOldKikanCD;
    TZXSyokuinID* FOldTantosyaCD;
    TZXText* FOldNyusyoMae;
    TZXText* FOldTyusiCD;
    TZXText* FOldMaeJyokyo;
    TZXText* FOldAtoJyokyo;
    TZXText* FOldNaiyo;
    TZXText* FOldKensakuKbnCD;
    TZXText* FOldRiyoKbnCD;
    TZXNumber* FOldRiyoKbnID;
};

} // namespace movements

// What the two stay records share: the period and times of a stay away, its number
// (open key ZXRirekiNO, given at the first save as the highest stored number of the
// numbering group plus one), the calculation classes of the boundary days, a note and
// the update stamp.
class TZBRiyosyaStay : public TZXTimeData {
    ZX_CLASS(TZBRiyosyaStay)
public:
    explicit TZBRiyosyaStay(TObject* AOwner = nullptr);

    // Leaving (start) and return (end) dates; an empty end: still away.
    TZXDate* FrDate() const;
    TZXDate* ToDate() const;
    TZXTime* FrTime() const;
    TZXTime* ToTime() const;
    TZXText* OldBiko() const { return FOldBiko; }
    TZXText* OldFrSanteiKbn() const { return FOldFrSanteiKbn; }
    TZXText* OldToSanteiKbn() const { return FOldToSanteiKbn; }

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The next free number of the numbering group: highest stored plus one, 1 for none;
    // 0 when the statement failed.
    int GetNewSeqNo();

protected:
    struct Layout {
        QString table;
        QString frDate, frTime, toDate, toTime, frSantei, toSantei;
    };
    virtual const Layout& TableLayout() const = 0;
    // The key columns besides SEQNO, which also make the numbering group.
    virtual void AddGroupKey(movements::Columns& AColumns) const = 0;
    // The columns of the kind's own fields.
    virtual void AddOwnColumns(movements::Columns& AColumns) const = 0;

private:
    TZXText* FOldBiko;
    TZXText* FOldFrSanteiKbn;
    TZXText* FOldToSanteiKbn;
};

// A hospital stay: recipient and number; admission and discharge.
class TZBRiyosyaNyuin : public TZBRiyosyaStay {
    ZX_CLASS(TZBRiyosyaNyuin)
public:
    explicit TZBRiyosyaNyuin(TObject* AOwner = nullptr);

    TZXNumber* OldIryouKikanCD() const { return FOldIryouKikanCD; }
    TZXNumber* OldSinryoKamokuCD() const { return FOldSinryoKamokuCD; }
    TZXNumber* OldSyujiiCD() const { return FOldSyujiiCD; }

protected:
    const Layout& TableLayout() const override;
    void AddGroupKey(movements::Columns& AColumns) const override;
    void AddOwnColumns(movements::Columns& AColumns) const override;

private:
    TZXNumber* FOldIryouKikanCD;
    TZXNumber* FOldSinryoKamokuCD;
    TZXNumber* FOldSyujiiCD;
};

// A stay-out: organisation (open key ZXKikanID), recipient and number; leaving and return.
class TZBRiyosyaGaihaku : public TZBRiyosyaStay {
    ZX_CLASS(TZBRiyosyaGaihaku)
public:
    explicit TZBRiyosyaGaihaku(TObject* AOwner = nullptr);

    // "1" for a stay-out written by a movement.
    TZXText* OldIdoKbn() const { return FOldIdoKbn; }
    TZXText* OldDest() const { return FOldDest; }

protected:
    const Layout& TableLayout() const override;
    void AddGroupKey(movements::Columns& AColumns) const override;
    void AddOwnColumns(movements::Columns& AColumns) const override;

private:
    TZXText* FOldIdoKbn;
    TZXText* FOldDest;
};

// Whether the recipient is away (in hospital or on a stay-out) on the day: a stay
// counts from the day after leaving to the day before returning, and an open stay
// counts on every day after leaving. Nothing when a statement failed.
std::optional<bool> ZBIsAwayOnDay(const QString& ARiyosyaID, TDateTime ADay);
