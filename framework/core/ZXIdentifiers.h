#pragma once

// Identifier field kinds: the identifier of a master record with a cached copy of its
// name and a few attributes, for screens and lists to show without a query of their
// own. The recipient, staff and service-organisation identifiers fill their cached
// attributes from the master tables on demand.

#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

using rtl::TDateTime;

// A care recipient: the recipient ID text, right-padded with "*" to 15 characters as
// the recipient tables hold it.
class TZXRiyosyaID : public TZXText {
    ZX_CLASS(TZXRiyosyaID)
public:
    TZXRiyosyaID() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;

    // Index 0 the stored text, 1 the text without its "*" padding.
    QString GetRiyosyaID(int Index) const;
    // Stores the value, a non-empty one padded with "*" to 15 characters.
    void SetRiyosyaID(int Index, const QString& Value);
    QString RiyosyaID() const { return GetRiyosyaID(0); }
    void SetRiyosyaID(const QString& Value) { SetRiyosyaID(0, Value); }
    QString RiyosyaID_D() const { return GetRiyosyaID(1); }

    const QString& RiyosyaName() const { return FRiyosyaName; }
    void SetRiyosyaName(const QString& Value) { FRiyosyaName = Value; }
    const QString& RiyosyaKanaName() const { return FRiyosyaKanaName; }
    void SetRiyosyaKanaName(const QString& Value) { FRiyosyaKanaName = Value; }
    const QString& Seibetu() const { return FSeibetu; }
    void SetSeibetu(const QString& Value) { FSeibetu = Value; }
    qint32 YokaigoKbnID() const { return FYokaigoKbnID; }
    void SetYokaigoKbnID(qint32 Value) { FYokaigoKbnID = Value; }
    const QString& GetRiyosyaNameWithComment() const { return FRiyosyaNameWithComment; }
    void SetRiyosyaNameWithComment(const QString& Value) { FRiyosyaNameWithComment = Value; }

    // Reads the names, sex and comment from the recipient master. No row leaves the
    // fields as they were; false on a database error.
    bool LoadFromDB();
    // LoadFromDB, then the care level whose validity period covers the date.
    bool LoadFromDB2(TDateTime AKijyunDate);

private:
    QString FRiyosyaName;
    QString FRiyosyaKanaName;
    QString FSeibetu;
    qint32 FYokaigoKbnID = -1;
    QString FRiyosyaNameWithComment;
};

// A staff member by staff code.
class TZXSyokuinID : public TZXNumber {
    ZX_CLASS(TZXSyokuinID)
public:
    TZXSyokuinID() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;

    qint32 SyokuinID() const { return Number(); }
    void SetSyokuinID(qint32 Value) { SetNumber(Value); }
    const QString& SyokuinName() const { return FSyokuinName; }
    void SetSyokuinName(const QString& Value) { FSyokuinName = Value; }
    const QString& SikakuID() const { return FSikakuID; }
    void SetSikakuID(const QString& Value) { FSikakuID = Value; }
    const QString& SyokuinSei() const { return FSyokuinSei; }
    void SetSyokuinSei(const QString& Value) { FSyokuinSei = Value; }
    const QString& SyokuinMei() const { return FSyokuinMei; }
    void SetSyokuinMei(const QString& Value) { FSyokuinMei = Value; }
    const QString& Seibetu() const { return FSeibetu; }
    void SetSeibetu(const QString& Value) { FSeibetu = Value; }

    // Empties the texts and reads them from the staff master; false on a database error.
    bool LoadFromDB();

private:
    QString FSyokuinName;
    QString FSikakuID;
    QString FSyokuinSei;
    QString FSyokuinMei;
    QString FSeibetu;
};

// A service organisation by its code.
class TZXKikanID : public TZXNumber {
    ZX_CLASS(TZXKikanID)
public:
    TZXKikanID() = default;

    // The number, the name and the three codes; the four kind fields keep their values.
    void Clear() override;
    void Assign(const TZXObject* Source) override;

    qint32 KikanID() const { return Number(); }
    void SetKikanID(qint32 Value) { SetNumber(Value); }
    const QString& KikanName() const { return FKikanName; }
    void SetKikanName(const QString& Value) { FKikanName = Value; }
    qint32 SigenCD() const { return FSigenCD; }
    void SetSigenCD(qint32 Value) { FSigenCD = Value; }
    qint32 JigyosyaCD() const { return FJigyosyaCD; }
    void SetJigyosyaCD(qint32 Value) { FJigyosyaCD = Value; }
    qint32 JigyosyoCD() const { return FJigyosyoCD; }
    void SetJigyosyoCD(qint32 Value) { FJigyosyoCD = Value; }
    const QString& JigyosyaKbn() const { return FJigyosyaKbn; }
    void SetJigyosyaKbn(const QString& Value) { FJigyosyaKbn = Value; }
    qint32 SisetuKbn() const { return FSisetuKbn; }
    void SetSisetuKbn(qint32 Value) { FSisetuKbn = Value; }
    const QString& ServiceBunruiKbn() const { return FServiceBunruiKbn; }
    void SetServiceBunruiKbn(const QString& Value) { FServiceBunruiKbn = Value; }
    const QString& HokenKyufuKbn() const { return FHokenKyufuKbn; }
    void SetHokenKyufuKbn(const QString& Value) { FHokenKyufuKbn = Value; }

    // Reads the name, codes and kinds from the organisation, office and social-resource
    // masters; false on a database error.
    bool LoadFromDB();

private:
    QString FKikanName;
    qint32 FSigenCD = -1;
    qint32 FJigyosyaCD = -1;
    qint32 FJigyosyoCD = -1;
    QString FJigyosyaKbn;
    qint32 FSisetuKbn = 0;
    QString FServiceBunruiKbn;
    QString FHokenKyufuKbn;
};

// A system user.
class TZXUserID : public TZXNumber {
    ZX_CLASS(TZXUserID)
public:
    TZXUserID() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;

    qint32 UserID() const { return Number(); }
    void SetUserID(qint32 Value) { SetNumber(Value); }
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& Value) { FUserName = Value; }
    const QString& NickName() const { return FNickName; }
    void SetNickName(const QString& Value) { FNickName = Value; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const QString& Value) { FDisplayName = Value; }

private:
    QString FUserName;
    QString FNickName;
    QString FDisplayName;
};

// Plain numbers whose class tells what they identify.
class TZXUnyoTypeID : public TZXNumber {
    ZX_CLASS(TZXUnyoTypeID)
public:
    TZXUnyoTypeID() = default;
};

class TZXProgramID : public TZXNumber {
    ZX_CLASS(TZXProgramID)
public:
    TZXProgramID() = default;
};

class TZXUnyoGroupID : public TZXNumber {
    ZX_CLASS(TZXUnyoGroupID)
public:
    TZXUnyoGroupID() = default;
};

class TZXUnyoProjectID : public TZXNumber {
    ZX_CLASS(TZXUnyoProjectID)
public:
    TZXUnyoProjectID() = default;
};

class TZXUnyoGyomuID : public TZXNumber {
    ZX_CLASS(TZXUnyoGyomuID)
public:
    TZXUnyoGyomuID() = default;
};

class TZXUnyoReportID : public TZXNumber {
    ZX_CLASS(TZXUnyoReportID)
public:
    TZXUnyoReportID() = default;
};

class TZXSubjectID : public TZXNumber {
    ZX_CLASS(TZXSubjectID)
public:
    TZXSubjectID() = default;
};

class TZXTimeSpanID : public TZXNumber {
    ZX_CLASS(TZXTimeSpanID)
public:
    TZXTimeSpanID() = default;
};
