#pragma once

// The created and updated date-time and user stamps of a row, set when it is saved
// and written with it: new rows get both stamps, changed rows keep their creation stamp
// and get a new update stamp.

#include "framework/core/ZXCoreServices.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"

#include <memory>

class TZXData;

namespace zx {

// Who the saves of the current call are stamped with, as the host context knows it:
// stampUserID the signed-in user, for the user-ID stamps (作成者ID, 更新者ID), -1 when
// there is none; stampStaffCode the signed-in staff member, for the staff-code stamps
// (作成者ＣＤ, 更新者ＣＤ), 0 or -1 when there is none.
qint32 stampUserID();
qint32 stampStaffCode();

} // namespace zx

class TZXUpdateInfo : public TZXFieldType {
    ZX_CLASS(TZXUpdateInfo)
public:
    TZXUpdateInfo();

    // Both date-times now, both codes -1.
    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // Reading gives the stamps; writing does not take the document's values: the stamp
    // then describes a new copy made now by the signed-in staff member.
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TDateTime SakuseiDateTime() const { return FSakuseiDateTime; }
    void SetSakuseiDateTime(TDateTime Value) { FSakuseiDateTime = Value; }
    qint32 SakuseisyaCD() const { return FSakuseisyaID; }
    void SetSakuseisyaCD(qint32 Value) { FSakuseisyaID = Value; }
    TDateTime KosinDateTime() const { return FKosinDateTime; }
    void SetKosinDateTime(TDateTime Value) { FKosinDateTime = Value; }
    qint32 KosinsyaCD() const { return FKosinsyaID; }
    void SetKosinsyaCD(qint32 Value) { FKosinsyaID = Value; }

    // Stamps a save by ALoginID: a new row gets both stamps, a changed row a new update
    // stamp (and a creator and creation time when it had none).
    void Updated(const TZXData* AZXData, qint32 ALoginID);
    // Reads the four stamp columns of the current row.
    void GetUpdateInfo(const zx::RowReader& ADataSet);
    // Stamps the save, then sets the four stamp parameters.
    void SetUpdateInfo(zx::ParameterWriter& AQuery, const TZXData* AZXData, qint32 ALoginID);

    // The user columns: "作成者ＣＤ" and "更新者ＣＤ", or "作成者ID" and "更新者ID" for
    // stamps of the class TZXUpdateInfo2 and its descendants.
    QString CreatorColumn() const;
    QString UpdaterColumn() const;

private:
    TDateTime FSakuseiDateTime = 0;
    qint32 FSakuseisyaID = -1;
    TDateTime FKosinDateTime = 0;
    qint32 FKosinsyaID = -1;
};

class TZXUpdateInfoEx : public TZXFieldType {
    ZX_CLASS(TZXUpdateInfoEx)
public:
    TZXUpdateInfoEx();
    ~TZXUpdateInfoEx() override;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TZXDateTime* SakuseiDateTime() const { return &FSakuseiDateTime; }
    TZXUserID* SakuseisyaID() const { return &FSakuseisyaID; }
    TZXDateTime* KosinDateTime() const { return &FKosinDateTime; }
    TZXUserID* KosinsyaID() const { return &FKosinsyaID; }

    // A new row gets both stamps; a changed row keeps what it has and fills what is
    // null; the update stamp is always renewed.
    void Updated(const TZXData* AZXData, qint32 ALoginID);

private:
    // Held in the stamp itself (every loaded record has one) and handed out writable by
    // the accessors.
    mutable TZXDateTime FSakuseiDateTime;
    mutable TZXUserID FSakuseisyaID;
    mutable TZXDateTime FKosinDateTime;
    mutable TZXUserID FKosinsyaID;
};
