#pragma once

// Every operation group with its operation projects, for choice lists.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

class TZXUnyoGroupProject : public TZXBasic {
    ZX_CLASS(TZXUnyoGroupProject)
public:
    explicit TZXUnyoGroupProject(TObject* AOwner = nullptr);

    // The group's short name, " -> " and the project's short name.
    QString GetDisplayText() const;

    TZXNumber* const UnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const UnyoGroupName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const UnyoGroupRyakuName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const UnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const UnyoProjectName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const UnyoProjectRyakuName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const UnyoTypeID = MemberInsert(std::make_unique<TZXNumber>());
    // The service organisations the project serves, one id a line.
    TStringList* const KikanList = MemberInsert(std::make_unique<TStringList>());
};

class TZXUnyoProjectCtrl : public TZXBasic {
    ZX_CLASS(TZXUnyoProjectCtrl)
public:
    explicit TZXUnyoProjectCtrl(TObject* AOwner = nullptr);

    // The projects (of CUnyoTypeID's type when set), groups in their order and projects
    // in theirs within each group.
    bool LoadFromDB() override;
    TZXUnyoGroupProject* Project(int Index) const;

    TZXNumber* const CUnyoTypeID = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const UnyoGroupProjectList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUnyoGroupProject>()));
};
