#pragma once

// The bases of persons, corporations and images. They register their members; loading
// and saving stay with the business classes built on them. Descendants register these
// members first, in this order, so that Assign pairs them between any two descendants.

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"

// Members published under their property names with a leading underscore
// ("_PersonName" ...), which the XML exchange writes without it.
class TZXPerson : public TZXBasic {
    ZX_CLASS(TZXPerson)
public:
    explicit TZXPerson(TObject* AOwner = nullptr);

    TZXPersonName* PersonName() const { return FPersonName; }
    TZXText* SeibetuCD() const { return FSeibetuCD; }
    TZXYubin* Yubin() const { return FYubin; }
    TZXAddress* Address() const { return FAddress; }
    TZXTel* Tel() const { return FTel; }
    TZXTel* Fax() const { return FFax; }
    TZXTel* Keitai() const { return FKeitai; }
    TZXMail* MailKeitai() const { return FMailKeitai; }
    TZXMail* MailPC() const { return FMailPC; }
    TZXDate* BirthDay() const { return FBirthDay; }

private:
    TZXPersonName* FPersonName;
    TZXText* FSeibetuCD;
    TZXYubin* FYubin;
    TZXAddress* FAddress;
    TZXTel* FTel;
    TZXTel* FFax;
    TZXTel* FKeitai;
    TZXMail* FMailKeitai;
    TZXMail* FMailPC;
    TZXDate* FBirthDay;
};

class TZXPersonList : public TZXList {
    ZX_CLASS(TZXPersonList)
public:
    using TZXList::TZXList;

    // The full names of the persons in the list, each followed by the separator, with
    // the last separator removed.
    QString GetNameList(const QString& ASeparator) const;
};

class TZXCorporation : public TZXBasic {
    ZX_CLASS(TZXCorporation)
public:
    explicit TZXCorporation(TObject* AOwner = nullptr);

    TZXNumber* CorpType() const { return FCorpType; }
    TZXText* CorpNameKana() const { return FCorpNameKana; }
    TZXText* CorpName() const { return FCorpName; }
    TZXText* Daihyo() const { return FDaihyo; }
    TZXYubin* Yubin() const { return FYubin; }
    TZXAddress* Address() const { return FAddress; }
    TZXTel* Tel() const { return FTel; }
    TZXTel* Fax() const { return FFax; }
    TZXMail* Mail() const { return FMail; }

private:
    TZXNumber* FCorpType;
    TZXText* FCorpNameKana;
    TZXText* FCorpName;
    TZXText* FDaihyo;
    TZXYubin* FYubin;
    TZXAddress* FAddress;
    TZXTel* FTel;
    TZXTel* FFax;
    TZXMail* FMail;
};

// A picture and a flag whose meaning the business class gives.
class TZXImageData : public TZXBasic {
    ZX_CLASS(TZXImageData)
public:
    explicit TZXImageData(TObject* AOwner = nullptr);

    TZXPicture* Picture() const { return FPicture; }
    TZXBoolean* Flag() const { return FFlag; }

private:
    TZXPicture* FPicture;
    TZXBoolean* FFlag;
};
