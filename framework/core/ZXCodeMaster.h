#pragma once

// Code masters: lists of code and name entries read from a master table.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <array>
#include <memory>

// One entry: the code and four texts (the name first) as the master that fills them
// decides.
class TZXCodeName : public TZXData {
    ZX_CLASS(TZXCodeName)
public:
    explicit TZXCodeName(TObject* AOwner = nullptr);

    // Texts 0 (the code) to 4.
    TZXText* Texts(int Index) const { return FTexts.at(Index); }
    TZXText* Code() const { return FTexts[0]; }
    TZXText* Name() const { return FTexts[1]; }

private:
    std::array<TZXText*, 5> FTexts{};
};

// The base of code masters: a code list that descendants create. Clearing and copying
// act on the code list only.
class TZXCodeMaster : public TZXBasic {
    ZX_CLASS(TZXCodeMaster)
public:
    explicit TZXCodeMaster(TObject* AOwner = nullptr);
    ~TZXCodeMaster() override;

    TZXList* CodeList() const { return FCodeList.get(); }

    // Frees the code list's entries; registered members are not cleared.
    void Clear() override;
    // The code list takes a copy of the source's; key and members are not copied.
    void Assign(const TZXObject* Source) override;

    // The position of the first entry with exactly that code; -1 when none.
    int IndexOfCode(const QString& ACode) const;
    QString GetNameByCode(const QString& ACode) const;
    QString GetCodeByName(const QString& AName) const;
    // The entry for a code; the base finds none.
    virtual TZXCodeName* FindByCode(const QString& ACode);

protected:
    // Descendants create the code list in their constructor and hand it over here.
    void SetCodeList(std::unique_ptr<TZXList> ACodeList) { FCodeList = std::move(ACodeList); }

private:
    TZXCodeName* Entry(int Index) const;

    std::unique_ptr<TZXList> FCodeList;
};

// The code master that creates and owns its code list of TZXCodeName entries.
class TZXCodeMasterA : public TZXCodeMaster {
    ZX_CLASS(TZXCodeMasterA)
public:
    explicit TZXCodeMasterA(TObject* AOwner = nullptr);
};
