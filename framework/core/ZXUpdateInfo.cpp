/*
 * Keeps who created and last changed a row, and when, in two forms: plain values with -1 for
 * nobody, and field objects that can be null. On a save, SetUpdateInfo first renews the stamp
 * through Updated and then copies it to the query parameters; GetUpdateInfo fills it from a loaded
 * row. Updated tells a new row from a changed one by the data's status, so it has to run while
 * that status still says new. For XML both classes offer the four values by position: creation
 * time, creator, update time, updater.
 */
#include "framework/core/ZXUpdateInfo.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXData.h"

ZX_REGISTER_CLASS(TZXUpdateInfo, TZXFieldType)
ZX_REGISTER_CLASS(TZXUpdateInfoEx, TZXFieldType)

namespace {

const QString createdColumn = QStringLiteral("作成日時");
const QString updatedColumn = QStringLiteral("更新日時");

// A null data object counts as an existing row, so its creation stamp is at most filled in, not
// replaced.
bool isNewRow(const TZXData* data)
{
    return data != nullptr && data->DataStatus() == dsNewData;
}

} // namespace

namespace zx {

qint32 stampUserID()
{
    return coreServices().loginUserID();
}

qint32 stampStaffCode()
{
    return coreServices().loginStaffCode();
}

} // namespace zx

// TZXUpdateInfo

TZXUpdateInfo::TZXUpdateInfo()
{
    Clear();
}

void TZXUpdateInfo::Clear()
{
    FSakuseiDateTime = rtl::now();
    // Copied instead of reading the clock again, so the two times of a cleared stamp are exactly
    // equal.
    FKosinDateTime = FSakuseiDateTime;
    FSakuseisyaID = -1;
    FKosinsyaID = -1;
}

void TZXUpdateInfo::Assign(const TZXObject* Source)
{
    if (const TZXUpdateInfo* source = zx::zx_cast<TZXUpdateInfo>(Source)) {
        FSakuseiDateTime = source->FSakuseiDateTime;
        FSakuseisyaID = source->FSakuseisyaID;
        FKosinDateTime = source->FKosinDateTime;
        FKosinsyaID = source->FKosinsyaID;
    }
}

void TZXUpdateInfo::Updated(const TZXData* AZXData, qint32 ALoginID)
{
    const TDateTime now = rtl::now();
    if (isNewRow(AZXData)) {
        FSakuseiDateTime = now;
        FSakuseisyaID = ALoginID;
    } else {
        // A row written without stamps names no creator and no creation time: the save
        // fills them in, as the update stamps are, rather than storing nobody or day 0
        // (1899-12-30).
        if (FSakuseisyaID == -1)
            FSakuseisyaID = ALoginID;
        if (FSakuseiDateTime == 0)
            FSakuseiDateTime = now;
    }
    FKosinDateTime = now;
    FKosinsyaID = ALoginID;
}

QString TZXUpdateInfo::CreatorColumn() const
{
    // The class is tested by its name, so TZXUpdateInfo2 need not be declared here.
    return InheritsFrom(u"TZXUpdateInfo2") ? QStringLiteral("作成者ID") : QStringLiteral("作成者ＣＤ");
}

QString TZXUpdateInfo::UpdaterColumn() const
{
    return InheritsFrom(u"TZXUpdateInfo2") ? QStringLiteral("更新者ID") : QStringLiteral("更新者ＣＤ");
}

void TZXUpdateInfo::GetUpdateInfo(const zx::RowReader& ADataSet)
{
    FSakuseiDateTime = ADataSet.dateTime(createdColumn);
    FKosinDateTime = ADataSet.dateTime(updatedColumn);
    // A user column left null names nobody: the stamp's -1, not the code 0, so that the
    // next save of the row fills it in.
    const auto userOf = [&ADataSet](const QString& column) {
        return ADataSet.isNull(column) ? -1 : ADataSet.integer(column);
    };
    FSakuseisyaID = userOf(CreatorColumn());
    FKosinsyaID = userOf(UpdaterColumn());
}

void TZXUpdateInfo::SetUpdateInfo(zx::ParameterWriter& AQuery, const TZXData* AZXData, qint32 ALoginID)
{
    // Must come before the parameters are set, since they take the renewed fields. A changed row
    // created by 12 and saved by 34 writes 12 as creator and 34 as updater.
    Updated(AZXData, ALoginID);
    AQuery.setDateTime(createdColumn, FSakuseiDateTime);
    AQuery.setDateTime(updatedColumn, FKosinDateTime);
    AQuery.setInteger(CreatorColumn(), FSakuseisyaID);
    AQuery.setInteger(UpdaterColumn(), FKosinsyaID);
}

bool TZXUpdateInfo::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex < 0 || AIndex > 3)
        return false;
    // xrwWrite means the document is being read into the object. AKey and AValue are ignored; the
    // position alone decides which field is renewed, so an element with two attributes renews just
    // the creation stamp.
    if (AXMLReadWrite == xrwWrite) {
        switch (AIndex) {
        case 0:
            FSakuseiDateTime = rtl::now();
            break;
        case 1:
            FSakuseisyaID = zx::stampStaffCode();
            break;
        case 2:
            FKosinDateTime = rtl::now();
            break;
        default:
            FKosinsyaID = -1;
            break;
        }
        return true;
    }
    // Year down to the minute without seconds: 5 March 2024 14:07:30 becomes 202403051407.
    const QString stampFormat = QStringLiteral("yyyymmddhhnn");
    switch (AIndex) {
    case 0:
        AKey = QStringLiteral("SakuseiDateTime");
        AValue = zx::formatDateTime(stampFormat, FSakuseiDateTime);
        break;
    case 1:
        AKey = QStringLiteral("SakuseisyaCD");
        AValue = QString::number(FSakuseisyaID);
        break;
    case 2:
        AKey = QStringLiteral("KosinDateTime");
        // With no updater the time and the code are given as empty values, but the positions still
        // exist. Dropping them would shift whatever follows, because reading counts attributes.
        AValue = FKosinsyaID == -1 ? QString() : zx::formatDateTime(stampFormat, FKosinDateTime);
        break;
    default:
        AKey = QStringLiteral("KosinsyaCD");
        AValue = FKosinsyaID == -1 ? QString() : QString::number(FKosinsyaID);
        break;
    }
    return true;
}

// TZXUpdateInfoEx

// Every stamp is made clear.
TZXUpdateInfoEx::TZXUpdateInfoEx() = default;

TZXUpdateInfoEx::~TZXUpdateInfoEx() = default;

void TZXUpdateInfoEx::Clear()
{
    FSakuseiDateTime.Clear();
    FSakuseisyaID.Clear();
    FKosinDateTime.Clear();
    FKosinsyaID.Clear();
}

void TZXUpdateInfoEx::Assign(const TZXObject* Source)
{
    if (const TZXUpdateInfoEx* source = zx::zx_cast<TZXUpdateInfoEx>(Source)) {
        FSakuseiDateTime.Assign(&source->FSakuseiDateTime);
        FSakuseisyaID.Assign(&source->FSakuseisyaID);
        FKosinDateTime.Assign(&source->FKosinDateTime);
        FKosinsyaID.Assign(&source->FKosinsyaID);
    }
}

void TZXUpdateInfoEx::Updated(const TZXData* AZXData, qint32 ALoginID)
{
    const TDateTime now = rtl::now();
    // A new row's creation stamp is replaced even when one is set, so a stamp copied from another
    // row by Assign does not survive the first save.
    if (isNewRow(AZXData)) {
        FSakuseiDateTime.SetDateTime(now);
        FSakuseisyaID.SetUserID(ALoginID);
    } else {
        if (FSakuseiDateTime.IsNull())
            FSakuseiDateTime.SetDateTime(now);
        if (FSakuseisyaID.IsNull())
            FSakuseisyaID.SetUserID(ALoginID);
    }
    FKosinDateTime.SetDateTime(now);
    FKosinsyaID.SetUserID(ALoginID);
}

bool TZXUpdateInfoEx::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    // The update stamp's attributes carry their own keys so that one element can hold
    // both stamps; reading goes by position.
    switch (AIndex) {
    case 0:
        return FSakuseiDateTime.XMLAttrib(AXMLReadWrite, 0, AKey, AValue);
    case 1:
        return FSakuseisyaID.XMLAttrib(AXMLReadWrite, 0, AKey, AValue);
    case 2:
    case 3: {
        // Both members are handled through their common base, so the key prefix below is added in
        // one place.
        TZXFieldType* member = AIndex == 2 ? static_cast<TZXFieldType*>(&FKosinDateTime) : &FKosinsyaID;
        const bool known = member->XMLAttrib(AXMLReadWrite, 0, AKey, AValue);
        // The key is an output just in this direction. Without the prefix both date-times would
        // give the same key, and the XML writer, which merges equal keys, would lose an attribute
        // and shift the positions.
        if (known && AXMLReadWrite == xrwRead)
            AKey.prepend(QStringLiteral("Kosin_"));
        return known;
    }
    default:
        return false;
    }
}
