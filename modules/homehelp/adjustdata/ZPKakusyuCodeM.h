#pragma once

// The code masters of the home-help business: the code kinds (charge kind, qualification,
// region, compatibility, implementation status ...) and their codes, kept per operation
// group in the home-help tables or per service organisation in the care-plan tables.
// Rows of group (organisation) 9999 are shared by all groups (organisations).

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

// The group (organisation) code of the rows every group (organisation) shares.
inline constexpr int kSharedGroupCD = 9999;

// The code kinds of the chosen tables, by kind code: code = the kind, name = its name.
class TZPCodeSyubetuM : public TZXCodeMasterA {
    ZX_CLASS(TZPCodeSyubetuM)
public:
    explicit TZPCodeSyubetuM(TObject* AOwner = nullptr);
    // Set: the care-plan tables; otherwise the home-help tables.
    TZXBoolean* CKyotakuDB() const { return FCKyotakuDB; }
    bool LoadFromDB() override;

private:
    TZXBoolean* FCKyotakuDB;
};

// One code: texts 0 to 4 hold the code, its name, the kind name and the two short names.
class TZPKakusyuCode : public TZXCodeName {
    ZX_CLASS(TZPKakusyuCode)
public:
    explicit TZPKakusyuCode(TObject* AOwner = nullptr);
    TZXText* SyubetuName() const { return Texts(2); }
    TZXText* Ryaku1() const { return Texts(3); }
    TZXText* Ryaku2() const { return Texts(4); }
    TZXText* CodeSyubetu() const { return FCodeSyubetu; }
    TZXText* CodeSyubetuName() const { return FCodeSyubetuName; }
    // The code as a number; numbered on save when it has none, and the code follows it.
    TZXAutoNumber* CodeNO() const { return FCodeNO; }
    // Null for codes of the care-plan tables.
    TZXNumber* UnyoGroupCD() const { return FUnyoGroupCD; }

private:
    TZXText* FCodeSyubetu;
    TZXText* FCodeSyubetuName;
    TZXAutoNumber* FCodeNO;
    TZXNumber* FUnyoGroupCD;
};

// The codes of a group (with the shared ones) or, on the care-plan side, of the open key's
// organisation (with the shared ones), of one kind when CSyubetu is set, by kind, 順位 and
// code.
class TZPKakusyuCodeM : public TZXCodeMaster {
    ZX_CLASS(TZPKakusyuCodeM)
public:
    explicit TZPKakusyuCodeM(TObject* AOwner = nullptr);
    TZXText* CSyubetu() const { return FCSyubetu; }
    TZXBoolean* CKyotakuDB() const { return FCKyotakuDB; }
    TZXNumber* CUnyoGroupCD() const { return FCUnyoGroupCD; }
    TZPKakusyuCode* Item(int AIndex) const;

    bool LoadFromDB() override;
    // Rewrites the codes of the group (organisation), of the kind when one is set (else
    // each code with its own kind), with 順位 1, 2, 3 ... in list order; the shared codes
    // of group 9999 in a group's list are not written into the group. Writes nothing
    // without a group.
    bool SaveToDB() override;
    // The rows of the group (organisation), of the kind when one is set; nothing to do
    // without a group on the home-help side.
    bool DeleteDB() override;

    // The first code of exactly that group (shared codes count only for group 9999),
    // kind name and code; none when there is none.
    using TZXCodeMaster::FindByCode;
    TZPKakusyuCode* FindByCode(const QString& AUnyoGroupCD, const QString& ASyubetuName, const QString& ACode);
    // The code of the first item of exactly that group and kind name; empty when none.
    QString GetFirstCode(int AUnyoGroupCD, const QString& ASyubetuName) const;

private:
    bool Kyotaku() const;

    TZXText* FCSyubetu;
    TZXBoolean* FCKyotakuDB;
    TZXNumber* FCUnyoGroupCD;
};
