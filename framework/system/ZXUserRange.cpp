/*
 * Builds the rows of a user's responsibility data and registers their fields under the names they
 * are published by. The constructors create every field through the base class and keep plain
 * pointers to it, so the accessors work as soon as construction ends. Beyond that, the code keeps
 * role IDs unique as text, limits the stamp picture's size and tells the stored image kind from
 * its leading bytes.
 */
#include "framework/system/ZXUserRange.h"

#include "framework/core/ZXBinaryTypes.h"

using zx::publish;

ZX_REGISTER_CLASS(TZXTantoRange, TZXBasic, publish(QStringLiteral("_TantoRangeID"), &TZXTantoRange::TantoRangeID),
                  publish(QStringLiteral("_UnyoGroupID"), &TZXTantoRange::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXTantoRange::UnyoProjectID),
                  publish(QStringLiteral("_RoomGroupID"), &TZXTantoRange::RoomGroupID),
                  publish(QStringLiteral("_RoomGroupIDS"), &TZXTantoRange::RoomGroupIDS),
                  publish(QStringLiteral("_V_UnyoTypeID"), &TZXTantoRange::V_UnyoTypeID))
ZX_REGISTER_CLASS(TZXUserRole, TZXBasic, publish(QStringLiteral("_UnyoGroupID"), &TZXUserRole::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXUserRole::UnyoProjectID),
                  publish(QStringLiteral("_RoleID"), &TZXUserRole::RoleID))
ZX_REGISTER_CLASS(TZXUserStamp, TZXImageData, publish(QStringLiteral("_Picture"), &TZXUserStamp::Picture))

TZXTantoRange::TZXTantoRange(TObject* AOwner) : TZXBasic(AOwner)
{
    FTantoRangeID = KeyInsert(std::make_unique<TZXAutoNumber>());
    FTantoRangeID->SetListAutoSetType(laCode);
    AutoNumberInsert(FTantoRangeID, atCreating);
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FRoomGroupIDS = MemberInsert(std::make_unique<TStringList>());
    FV_UnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    // The role list is a member but is not among the published names registered above, unlike the
    // room group list.
    FRoleList = MemberInsert(std::make_unique<TStringList>());
}

void TZXTantoRange::AddRole(int ARoleID)
{
    // IDs are compared as text, so an entry must have the form QString::number gives: 7 matches
    // "7" but not "07". The order of first adding is kept.
    const QString text = QString::number(ARoleID);
    if (!FRoleList->Strings().contains(text))
        FRoleList->Add(text);
}

TZXUserRole::TZXUserRole(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FRoleID = MemberInsert(std::make_unique<TZXNumber>());
}

TZXUserStamp::TZXUserStamp(TObject* AOwner) : TZXImageData(AOwner)
{
    Picture()->SetMaxSize(QSize(kMaxSealSize, kMaxSealSize));
}

int TZXUserStamp::StoredImageKind() const
{
    // Only the first two bytes decide: "BM" and "bm" give 1, while JPEG data, which begins FF D8,
    // gives 2. Empty data has no such prefix and also gives 2.
    const QByteArray bytes = Picture()->SaveToBytes();
    return bytes.left(2).compare("BM", Qt::CaseInsensitive) == 0 ? 1 : 2;
}
