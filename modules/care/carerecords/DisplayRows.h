#pragma once

// The display rows of the care-record grids, built from the day's residents or the
// items and the loaded care records: a row for every resident (or item) even where
// nothing is recorded yet, and a branch row under it for every further record of the
// same item on the day. The rows are copies, rebuilt on every load and never saved;
// a row finds its record again through the keys it carries (group, project, user,
// date and record ID). Also the hourly and timed columns of the real-time view.

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>

class TZXKirokuKomokuValueList;

// The record fields every display row carries besides what it shows.
struct TZBDispRecordKey {
    TZXNumber* EdaNo;       // 1 for the first row of its resident or item
    TZXDate* KirokuDate;
    TZXNumber* KirokuID;    // empty: the row shows no record yet
    TZXTime* KirokuTime;
};

// A resident's row of the standard view.
class TZBDispRiyosya : public TZBRiyoRireki {
    ZX_CLASS(TZBDispRiyosya)
public:
    explicit TZBDispRiyosya(TObject* AOwner = nullptr);

    TZXNumber* EdaNo() const { return FKey.EdaNo; }
    TZXDate* KirokuDate() const { return FKey.KirokuDate; }
    TZXNumber* KirokuID() const { return FKey.KirokuID; }
    TZXTime* KirokuTime() const { return FKey.KirokuTime; }

private:
    TZBDispRecordKey FKey;
};

// The rows of the standard view: the residents of the day against one item.
class TZBDispCKRiyosyaView : public TZXBasic {
    ZX_CLASS(TZBDispCKRiyosyaView)
public:
    explicit TZBDispCKRiyosyaView(TObject* AOwner = nullptr);

    TZXList* DispCKRiyosyaList() const { return FDispCKRiyosyaList; }
    TZBDispRiyosya* Row(int AIndex) const;

    // One row per resident in list order, then each record in list order fills its
    // resident's last row or gets a branch row after it; records of residents who are
    // not in the list are left out.
    void BuildRows(const TZXList& AResidents, const TZXKirokuKomokuValueList& ARecords);
    TZBDispRiyosya* FindRow(const QString& ARiyosyaID, int AEdaNo) const;
    TZBDispRiyosya* FindFirst(const QString& ARiyosyaID) const;
    TZBDispRiyosya* LastBranchRow(const QString& ARiyosyaID) const;
    int MaxEdaNo(const QString& ARiyosyaID) const;
    int CountRows(const QString& ARiyosyaID) const;
    // A further, empty row of the resident after its last, keyed to the given group,
    // project and user; none when the resident has no row.
    TZBDispRiyosya* AddBranchRow(const TZBDispRiyosya& ASource, int AUnyoGroupID, const QString& ARiyosyaID,
                                 int AUserID, int AUnyoProjectID);
    // 0 kana order, 1 room order (rows without room group or room last); other values
    // leave the order.
    void SortRows(int AMode);

private:
    TZXList* FDispCKRiyosyaList;
};

// An item's row of the per-resident view.
class TZBDispCKKomoku : public TZBCKKomoku {
    ZX_CLASS(TZBDispCKKomoku)
public:
    explicit TZBDispCKKomoku(TObject* AOwner = nullptr);

    TZXNumber* EdaNo() const { return FKey.EdaNo; }
    TZXDate* KirokuDate() const { return FKey.KirokuDate; }
    TZXNumber* KirokuID() const { return FKey.KirokuID; }
    TZXTime* KirokuTime() const { return FKey.KirokuTime; }
    // The 1-based position of the item in the master's list: the display order.
    TZXNumber* Juni_CKKomokuID() const { return FJuni_CKKomokuID; }

private:
    TZBDispRecordKey FKey;
    TZXNumber* FJuni_CKKomokuID;
};

// The rows of the per-resident view: the items of the open key's group and project.
class TZBDispCKKomokuView : public TZXBasic {
    ZX_CLASS(TZBDispCKKomokuView)
public:
    explicit TZBDispCKKomokuView(TObject* AOwner = nullptr);

    TZXList* DispCKKomokuList() const { return FDispCKKomokuList; }
    TZBDispCKKomoku* Row(int AIndex) const;

    // One row per item of this view's group and project (items of others still count
    // in the position), then the records as for residents, keyed by item.
    void BuildRows(const TZXList& AItems, const TZXKirokuKomokuValueList& ARecords);
    TZBDispCKKomoku* FindRow(int ACKKomokuID, int AEdaNo) const;
    TZBDispCKKomoku* LastBranchRow(int ACKKomokuID) const;
    int MaxEdaNo(int ACKKomokuID) const;
    int CountRows(int ACKKomokuID) const;
    TZBDispCKKomoku* AddBranchRow(const TZBDispCKKomoku& ASource, int AUnyoGroupID, int ACKKomokuID, int AUserID,
                                  int AUnyoProjectID);
    // Item position, record date, time (empty last), record ID.
    void SortRows();

private:
    TZXList* FDispCKKomokuList;
};

// A resident and item row of the real-time view.
class TZBCKTaisyosyaKomoku : public TZBRiyoRireki {
    ZX_CLASS(TZBCKTaisyosyaKomoku)
public:
    explicit TZBCKTaisyosyaKomoku(TObject* AOwner = nullptr);

    // Only its CKKomokuID is filled.
    TZBCKKomoku* CKKomoku() const { return FCKKomoku; }
    // The 1-based position of the item within the pattern.
    TZXNumber* Juni_CKKomoku() const { return FJuni_CKKomoku; }
    // The 1-based position of the resident, on the resident's first item row only.
    TZXNumber* DispNO() const { return FDispNO; }

private:
    TZBCKKomoku* FCKKomoku;
    TZXNumber* FJuni_CKKomoku;
    TZXNumber* FDispNO;
};

// The rows of the real-time view: every resident of the conditions against every item
// of the chosen pattern.
class TZBCKTaisyosyaKomokuView : public TZBRiyoRirekiView {
    ZX_CLASS(TZBCKTaisyosyaKomokuView)
public:
    explicit TZBCKTaisyosyaKomokuView(TObject* AOwner = nullptr);

    TZXList* CKTaisyosyaKomokuList() const { return FCKTaisyosyaKomokuList; }
    TZBCKTaisyosyaKomoku* Row(int AIndex) const;

    // AItems holds the pattern's items; an empty list leaves no rows and loads nothing.
    // With ALoad the residents are loaded first.
    void BuildRows(bool ALoad, const TZXList& AItems);
    // 0 kana order, 1 room order; other values leave the order.
    void SortRows(int AMode);
    TZBCKTaisyosyaKomoku* FindRiyosya(const QString& ARiyosyaID) const;

private:
    TZXList* FCKTaisyosyaKomokuList;
};

// One column of the real-time view: an hour, or the exact time of a record.
class TZBDipTime : public TZXBasic {
    ZX_CLASS(TZBDipTime)
public:
    explicit TZBDipTime(TObject* AOwner = nullptr);

    TZXDateTimeRange* DateTimeRange() const { return FDateTimeRange; }
    TZXBoolean* IsTimeSet() const { return FIsTimeSet; }

    // Kind 1 "mm/dd hh:nn", kind 2 "hh:nn" of the start; other kinds an empty text.
    void GetDispDateTime(int AKind, QString& AText) const;

private:
    TZXDateTimeRange* FDateTimeRange;
    TZXBoolean* FIsTimeSet;
};

// The columns of the real-time view around a reference date-time, held to the minute.
class TZBDipTimeListView : public TZXBasic {
    ZX_CLASS(TZBDipTimeListView)
public:
    explicit TZBDipTimeListView(TObject* AOwner = nullptr);

    TZXDateTime* KijunDateTime() const { return FKijunDateTime; }
    // Hours before (negative) and after the reference.
    TZXNumber* FrCnt() const { return FFrCnt; }
    TZXNumber* ToCnt() const { return FToCnt; }
    TZXDateTimeRange* DispDateTimeRange() const { return FDispDateTimeRange; }
    TZXList* DipTimeList() const { return FDipTimeList; }
    TZBDipTime* Column(int AIndex) const;

    // One column per hour from FrCnt to ToCnt hours around the reference.
    void BuildColumns();
    // The hourly columns, then a timed column for each record time (date-time texts):
    // the hour's plain column takes the first time of its hour, later times of the
    // hour add columns after it; every column then ends a minute before the next.
    void BuildColumnsWithTimes(const QStringList& ATimes);
    TZBDipTime* FindHourColumn(rtl::TDateTime ADateTime) const;
    TZBDipTime* FindTimedColumn(rtl::TDateTime ADateTime) const;
    // The column that now stands for the time: the hour's plain column, or a new one
    // placed among the timed columns of its hour; its neighbours' ends follow.
    TZBDipTime* AddTimedColumn(rtl::TDateTime ADateTime);

private:
    void SortByFrom();

    TZXDateTime* FKijunDateTime;
    TZXNumber* FFrCnt;
    TZXNumber* FToCnt;
    TZXDateTimeRange* FDispDateTimeRange;
    TZXList* FDipTimeList;
};

namespace carerecords {

// The date-time's date and hour moved by AHours (one day of carry at most), minutes
// and seconds dropped.
rtl::TDateTime hourAligned(int AHours, rtl::TDateTime ADateTime);

} // namespace carerecords
