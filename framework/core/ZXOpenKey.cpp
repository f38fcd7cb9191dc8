/*
 * Clears, copies and exchanges as XML attributes a key that holds its identifiers in two ways:
 * most lie in the key and are reached through the array from members(), three sit in on-demand
 * holders. Clear and Assign loop over the array and look at the other three through made(), so
 * that neither creates a part without need. XMLAttrib goes through the accessors instead, which do
 * create them. It maps each index to one attribute, and its direction decides whether AValue is
 * filled from the key or stored into it.
 */
#include "framework/core/ZXOpenKey.h"

#include "framework/core/TextConversion.h"

ZX_REGISTER_CLASS(TZXOpenKey, TZXFieldType)

namespace {

// A member's own attribute of position 0 under another key.
bool renamedAttrib(TZXFieldType& member, const char* key, TXMLReadWrite direction, QString& AKey, QString& AValue)
{
    // A name the member gives itself lands here and is dropped. AKey changes only on reading, so a
    // write leaves the caller's name alone.
    QString ownKey;
    member.XMLAttrib(direction, 0, ownKey, AValue);
    if (direction == xrwRead)
        AKey = QString::fromLatin1(key);
    // The member's own result is not passed on; true means that the index names an attribute.
    return true;
}

// The source's part into the target's. A part never made holds what a new one holds:
// from such a source a made target takes a new one's value, an unmade one stays unmade.
template <class T>
void assignPart(const TZXOnDemand<T>& ATarget, const TZXOnDemand<T>& ASource)
{
    if (const T* source = ASource.made()) {
        ATarget.get()->Assign(source);
    } else if (T* target = ATarget.made()) {
        // For example, a target whose version holds 5, copied from a key that never reached its
        // version, ends with the value of a new TZXAutoNumber, and the source still has no part.
        const T blank;
        target->Assign(&blank);
    }
}

} // namespace

// Every member is made clear.
TZXOpenKey::TZXOpenKey() = default;

TZXOpenKey::~TZXOpenKey() = default;

std::array<TZXFieldType*, TZXOpenKey::kMemberCount> TZXOpenKey::members() const
{
    // Assign pairs two keys by position in this array. The list must fill kMemberCount exactly: a
    // larger count would leave null pointers at the end, which Clear and Assign would then call
    // through.
    return {&FZXRiyosyaID,    &FZXKikanID,       &FZXRirekiNO,      &FZXMonthDate,
            &FZXDateRange,    &FZXEventDate,     &FZXEventID,       &FZXDate,
            &FZXDateTime,     &FZXSubjectID,     &FZXUserID,        &FZXUnyoTypeID,
            &FZXProgramID,    &FZXUnyoGroupID,   &FZXUnyoProjectID, &FZXUnyoGyomuID,
            &FZXUnyoReportID, &FZXTimeSpanID};
}

void TZXOpenKey::Clear()
{
    for (TZXFieldType* member : members())
        member->Clear();
    // A part never made is as clear as a new one.
    for (TZXFieldType* part : {static_cast<TZXFieldType*>(FZXSyokuinID.made()),
                               static_cast<TZXFieldType*>(FZXEnvVersion.made()),
                               static_cast<TZXFieldType*>(FZXKyufuKbn.made())}) {
        // made() gives null for a part not yet reached; calling the accessor here would create all
        // three on every clear.
        if (part != nullptr)
            part->Clear();
    }
}

void TZXOpenKey::Assign(const TZXObject* Source)
{
    const TZXOpenKey* source = zx::zx_cast<TZXOpenKey>(Source);
    // zx_cast has already turned a source of another kind into null, so one test covers that, a
    // missing source and a copy onto itself.
    if (source == nullptr || source == this)
        return;
    const auto own = members();
    const auto theirs = source->members();
    for (std::size_t i = 0; i < own.size(); ++i)
        own[i]->Assign(theirs[i]);
    assignPart(FZXSyokuinID, source->FZXSyokuinID);
    assignPart(FZXEnvVersion, source->FZXEnvVersion);
    assignPart(FZXKyufuKbn, source->FZXKyufuKbn);
}

bool TZXOpenKey::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    const bool read = AXMLReadWrite == xrwRead;
    switch (AIndex) {
    case 0:
        if (read) {
            AKey = QStringLiteral("RiyosyaID");
            AValue = FZXRiyosyaID.RiyosyaID();
        } else {
            FZXRiyosyaID.SetRiyosyaID(AValue);
        }
        return true;
    case 1:
        // The accessor makes the part if it is not there yet, so even reading this attribute
        // creates it; the same holds for indexes 20 and 21.
        return renamedAttrib(*ZXSyokuinID(), "SyokuinID", AXMLReadWrite, AKey, AValue);
    case 2:
        return renamedAttrib(FZXKikanID, "KikanID", AXMLReadWrite, AKey, AValue);
    case 3:
        if (read) {
            AKey = QStringLiteral("yyymm");
            AValue = FZXMonthDate.FormatString(QStringLiteral("yyyymm"));
        } else if (AValue.isEmpty()) {
            // Empty text means no month. Without this branch it would be converted to the fallback
            // 0 and the date marked as not null.
            FZXMonthDate.Clear();
        } else {
            FZXMonthDate.SetYYYYMMDD(2, zx::strToIntDef(AValue, 0));
            FZXMonthDate.SetIsNull(false);
        }
        return true;
    case 4:
    case 5:
        // The range takes two indexes, passed on as its own 0 and 1 (4 - 4 and 5 - 4). AKey goes
        // straight through, so the range names these attributes itself.
        return FZXDateRange.XMLAttrib(AXMLReadWrite, AIndex - 4, AKey, AValue);
    case 6:
        return renamedAttrib(FZXRirekiNO, "RirekiNO", AXMLReadWrite, AKey, AValue);
    case 7:
        return renamedAttrib(FZXDate, "ZXDate", AXMLReadWrite, AKey, AValue);
    case 8:
        return renamedAttrib(FZXDateTime, "ZXDateTime", AXMLReadWrite, AKey, AValue);
    case 9:
        return renamedAttrib(FZXSubjectID, "ZXSubjectID", AXMLReadWrite, AKey, AValue);
    case 10:
        return renamedAttrib(FZXUserID, "ZXUserID", AXMLReadWrite, AKey, AValue);
    case 11:
        return renamedAttrib(FZXUnyoTypeID, "ZXUnyoTypeID", AXMLReadWrite, AKey, AValue);
    case 12:
        return renamedAttrib(FZXProgramID, "ZXProgramID", AXMLReadWrite, AKey, AValue);
    case 13:
        return renamedAttrib(FZXUnyoGroupID, "ZXUnyoGroupID", AXMLReadWrite, AKey, AValue);
    case 14:
        return renamedAttrib(FZXUnyoProjectID, "ZXUnyoProjectID", AXMLReadWrite, AKey, AValue);
    case 15:
        return renamedAttrib(FZXUnyoGyomuID, "ZXUnyoGyomuID", AXMLReadWrite, AKey, AValue);
    case 16:
        return renamedAttrib(FZXUnyoReportID, "ZXUnyoReportID", AXMLReadWrite, AKey, AValue);
    case 17:
        return renamedAttrib(FZXTimeSpanID, "ZXTimeSpanID", AXMLReadWrite, AKey, AValue);
    case 18:
        return renamedAttrib(FZXEventDate, "ZXEventDate", AXMLReadWrite, AKey, AValue);
    case 19:
        return renamedAttrib(FZXEventID, "ZXEventID", AXMLReadWrite, AKey, AValue);
    case 20:
        return renamedAttrib(*ZXEnvVersion(), "ZXEnvVersion", AXMLReadWrite, AKey, AValue);
    case 21:
        if (read) {
            AKey = QStringLiteral("ZXKyufuKbn");
            AValue = ZXKyufuKbn()->Text();
        } else {
            ZXKyufuKbn()->SetText(AValue);
        }
        return true;
    case 22:
        if (read) {
            AKey = QStringLiteral("SigenCD");
            // A second value of the member already exchanged at index 2.
            AValue = QString::number(FZXKikanID.SigenCD());
        } else {
            // Text that is not a number is stored as -1.
            FZXKikanID.SetSigenCD(zx::strToIntDef(AValue, -1));
        }
        return true;
    default:
        // Indexes run from 0 to 22 without a gap; a new attribute needs the next number and its
        // own case.
        return false;
    }
}
