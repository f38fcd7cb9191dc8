#pragma once

// Named pictures kept in the database (GROUPWARE.RSMリソース) for general-purpose
// record items to show. The controller lists them by ID and name and loads a picture
// only when it is first asked for. Saving a resource that record items use, with
// UpdateFlg set, stamps the operation projects of those items so that workstations
// holding cached copies reload them. Every statement runs on the host context's first
// shared query through the SQL builder.

#include "framework/core/ZXPerson.h"

#include <memory>

class TZXAutoNumber;
class TZXBoolean;
class TZXText;

class TZXResource : public TZXImageData {
    ZX_CLASS(TZXResource)
public:
    explicit TZXResource(TObject* AOwner = nullptr);

    // The row of the resource's ID with its picture; marks the picture loaded. True
    // also when there is no such row (nothing changes then).
    bool LoadFromDB() override;
    // Deletes the row (through the base save), writes it again with its picture and
    // format; then, with UpdateFlg, stamps every operation project whose record items
    // show the resource. False when a statement or a stamp failed (the row stays
    // written: the caller's transaction decides).
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXAutoNumber* ResourceID = nullptr;
    TZXText* ResourceName = nullptr;
    TZXBoolean* V_IsLoadImage = nullptr;
    TZXBoolean* UpdateFlg = nullptr;

private:
    bool StampUsingProjects();
};

class TZXResourceCtrl : public TZXBasic {
    ZX_CLASS(TZXResourceCtrl)
public:
    explicit TZXResourceCtrl(TObject* AOwner = nullptr);
    ~TZXResourceCtrl() override;

    // Every resource's ID and name in ID order, without pictures. False, with none
    // listed, after a failed read (its message shown) or without the host's query.
    bool LoadFromDB() override;
    // The listed resource of the ID, its picture loaded on first request; none for an
    // ID that is not listed.
    TZXResource* GetResource(int AResourceID);

    TZXList* ResourceList() const { return FResourceList.get(); }

private:
    std::unique_ptr<TZXList> FResourceList;
};
