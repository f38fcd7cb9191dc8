#pragma once

// Usage days of a movement: single dates on which the recipient uses a service
// organisation, each with an attendance class, a time range, a social resource and its
// kind, and the calculation items of the day. Every movement but a trial use keeps a
// list of them (possibly empty) under a header with the organisation and the first and
// last day; a trial use keeps its one day, always numbered 1. Rows: BASIC.RI異動利用日履歴
// (header), BASIC.RI異動利用日 (days), BASIC.RI異動利用日算定 (items), all keyed by the
// movement's event key. A save rewrites all three (delete, then insert).

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"

// One usage day. The time range of the entry holds its start and end times.
class TZBIdoRiyobi : public TZXTimeData {
    ZX_CLASS(TZBIdoRiyobi)
public:
    explicit TZBIdoRiyobi(TObject* AOwner = nullptr);

    TZXNumber* RiyobiID() const { return FRiyobiID; }
    TZXDate* Riyobi() const { return FRiyobi; }
    TZXNumber* SyukketuKbn() const { return FSyukketuKbn; }
    TZXText* CancelRiyu() const { return FCancelRiyu; }
    // The social resource used and its kind (a number as text; 10 is stored for a text
    // that is no number).
    TZXNumber* SyakaiSigenID() const { return FSyakaiSigenID; }
    TZXText* KaigoNaiyoKbn() const { return FKaigoNaiyoKbn; }
    TZXNumber* StartTimeEdaNO() const { return FStartTimeEdaNO; }
    // The calculation items of the day, one number as text per line.
    TStringList* SanteiKomokuSelList() const { return FSanteiKomokuSelList; }

private:
    TZXNumber* FRiyobiID;
    TZXDate* FRiyobi;
    TZXNumber* FSyukketuKbn;
    TZXText* FCancelRiyu;
    TZXNumber* FSyakaiSigenID;
    TZXText* FKaigoNaiyoKbn;
    TZXNumber* FStartTimeEdaNO;
    TStringList* FSanteiKomokuSelList;
};

// The usage days of a movement, keyed by the open key's group and its own event date
// and ID.
class TZBIdoRiyobiRireki : public TZXBasic {
    ZX_CLASS(TZBIdoRiyobiRireki)
public:
    explicit TZBIdoRiyobiRireki(TObject* AOwner = nullptr);

    TZXDate* EventDate() const { return FEventDate; }
    TZXNumber* EventID() const { return FEventID; }
    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    // First and last usage day; a save with days sets it from them.
    TZXDateRange* TekiyoDate() const { return FTekiyoDate; }
    TZXList* IdoRiyobiList() const { return FIdoRiyobiList; }
    TZBIdoRiyobi* Riyobi(int AIndex) const;
    TZBIdoRiyobi* AddRiyobi();
    // The first day carrying the number, none when there is none.
    TZBIdoRiyobi* FindRiyobi(int ARiyobiID) const;

    bool LoadFromDB() override;
    // Sorts the days by date, numbers the new ones after the highest number in the list
    // and writes the header (also without days), the days and their items.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXDate* FEventDate;
    TZXNumber* FEventID;
    TZXKikanID* FServiceKikanID;
    TZXDateRange* FTekiyoDate;
    TZXList* FIdoRiyobiList;
};

// The one day of a trial use, numbered 1; its stored period is the one it was given.
class TZBTaikenRiyo : public TZBIdoRiyobi {
    ZX_CLASS(TZBTaikenRiyo)
public:
    explicit TZBTaikenRiyo(TObject* AOwner = nullptr);

    TZXDate* EventDate() const { return FEventDate; }
    TZXNumber* EventID() const { return FEventID; }
    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    TZXDateRange* TekiyoDate() const { return FTekiyoDate; }

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXDate* FEventDate;
    TZXNumber* FEventID;
    TZXKikanID* FServiceKikanID;
    TZXDateRange* FTekiyoDate;
};
