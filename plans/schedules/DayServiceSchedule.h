#pragma once

// One line of a recipient's day-service month at one organisation on one day: the planned
// visit and its performed side (or an unplanned actual), with a remark, the row's created
// and updated stamps and the case-record contents written for the visit. Stored in
// DAY.G月間スケジュール (the visit), DAY.G月間ＳＣＨ算定項目 (its items, データ区分 "1" plan and
// "2" actual) and DAY.Cケース記録内容 (its contents); keyed by office, organisation,
// recipient, date and SEQ.
//
// Every statement runs on the calculation unit's shared query inside the caller's
// transaction; a failed statement is shown and the operation gives false, leaving the
// transaction to the caller.

#include "plans/schedules/VisitEntry.h"
#include "framework/core/ZXUpdateInfo.h"

// One value of one record item for one visit, planned and actual; which value members are
// used depends on the item's input mode: "1" integer, "2" decimal, "3" list, "4" text.
class TZDKirokuNaiyo : public TZXBasic {
    ZX_CLASS(TZDKirokuNaiyo)
public:
    explicit TZDKirokuNaiyo(TObject* AOwner = nullptr);

    TZXNumber* KirokuKomokuCD() const { return FKirokuKomokuCD; }
    TZXNumber* KirokuNaiyoListCD() const { return FKirokuNaiyoListCD; }
    TZXNumber* KirokuNaiyoListCDJ() const { return FKirokuNaiyoListCDJ; }
    TZXNumber* KirokuNaiyoSeisu() const { return FKirokuNaiyoSeisu; }
    TZXNumber* KirokuNaiyoSeisuJ() const { return FKirokuNaiyoSeisuJ; }
    TZXFloat* KirokuNaiyoSyosu() const { return FKirokuNaiyoSyosu; }
    TZXFloat* KirokuNaiyoSyosuJ() const { return FKirokuNaiyoSyosuJ; }
    TZXText* KirokuNaiyoMoji() const { return FKirokuNaiyoMoji; }
    TZXText* KirokuNaiyoMojiJ() const { return FKirokuNaiyoMojiJ; }
    TZXText* KirokuJyokyo() const { return FKirokuJyokyo; }
    TZXText* Biko() const { return FBiko; }
    TZXText* DispTokkiJiko() const { return FDispTokkiJiko; }
    TZXBoolean* DispKirokuTaisyo() const { return FDispKirokuTaisyo; }  // only these are written
    TZXText* MNyuryokuMode() const { return FMNyuryokuMode; }
    TZXNumber* SEQ() const { return FSEQ; }
    TZXDate* SvDate() const { return FSvDate; }

    // The calculation unit whose query the content's own save and delete use.
    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }

    // Deletes the content's row (office and organisation of the open key, SvDate, SEQ).
    bool DeleteDB() override;
    // Deletes the row and, when the content is to be recorded, writes it again.
    bool SaveToDB() override;

    // Reads 入力モード and the value columns of the current row of a content query.
    void ReadRow(const db::Query& Query);
    // Gathers the row for the visit key (office, organisation, recipient, date, SEQ); the
    // content is read when the rows are written.
    void AddRow(schedules::PendingRows& Rows, int JigyosyoCD, int KikanCD, const QString& RiyosyaID, TDateTime Date,
                int Seq) const;

private:
    TZXNumber* FKirokuKomokuCD;
    TZXNumber* FKirokuNaiyoListCD;
    TZXNumber* FKirokuNaiyoListCDJ;
    TZXNumber* FKirokuNaiyoSeisu;
    TZXNumber* FKirokuNaiyoSeisuJ;
    TZXFloat* FKirokuNaiyoSyosu;
    TZXFloat* FKirokuNaiyoSyosuJ;
    TZXText* FKirokuNaiyoMoji;
    TZXText* FKirokuNaiyoMojiJ;
    TZXText* FKirokuJyokyo;
    TZXText* FBiko;
    TZXText* FDispTokkiJiko;
    TZXBoolean* FDispKirokuTaisyo;
    TZXText* FMNyuryokuMode;
    TZXNumber* FSEQ;
    TZXDate* FSvDate;
    TCarecalcUnit* FCalcUnit = nullptr;
};

class TZDGekkanTime : public schedules::VisitEntry {
    ZX_CLASS(TZDGekkanTime)
public:
    explicit TZDGekkanTime(TObject* AOwner = nullptr);
    ~TZDGekkanTime() override;

    TZXText* TokkiJiko() const { return FTokkiJiko; }
    TZXList* RiyosyaCaseKirokuList() const { return FRiyosyaCaseKirokuList; }
    TZDKirokuNaiyo* KirokuNaiyo(int Index) const;
    TZXUpdateInfo* UpdateInfo() const { return FUpdateInfo; }

    // A cancelled visit keeps its actual side; an unplanned actual keeps its own plan date.
    void JissekiAdjust() override;
    QString GetChangeText() override;
    bool IsNoChange() override;
    void YoteiToJisseki() override;
    void JissekiToYotei() override;

    // Reads the visit columns of the current row of a schedule query into the entry.
    void ReadVisitRow(const db::Query& Query) override;
    // Appends a content read from the current row of a content query.
    void AddKirokuRow(const db::Query& Query);
    // The office code of the entry's organisation.
    int JigyosyoCD() const;

protected:
    // The case-record contents of the visit, in the order of their class and item.
    bool LoadLines(db::Query& Query) override;
    // The visit, its items and its contents, then the stamp of its case-record main row
    // (unless the caller stamps the period's main rows).
    bool InsertRows(bool InPeriod) override;
    // The visit, its items and its contents gathered (read when the rows are written).
    bool AddRows(schedules::PendingRows& Rows) override;
    void AlignActualDate() override;

private:
    TZXText* FTokkiJiko;
    TZXList* FRiyosyaCaseKirokuList;
    TZXUpdateInfo* FUpdateInfo;
};
