#pragma once

// The fixed list of fields a workbook of this module may name: recipient, office and
// basic-information fields, each an ID and its caption, in the list's own order.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZBExcelRepKomokuM : public TZXBasic {
    ZX_CLASS(TZBExcelRepKomokuM)
public:
    explicit TZBExcelRepKomokuM(TObject* AOwner = nullptr);

    TZXNumber* const KomokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KomokuName = MemberInsert(std::make_unique<TZXText>());
};

class TZBExcelRepKomokuMView : public TZXBasic {
    ZX_CLASS(TZBExcelRepKomokuMView)
public:
    explicit TZBExcelRepKomokuMView(TObject* AOwner = nullptr);

    // The base load, then the fixed entries appended in their order (not sorted by ID).
    bool LoadFromDB() override;
    TZBExcelRepKomokuM* Komoku(int AIndex) const;

    TZXList* const ExcelRepKomokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBExcelRepKomokuM>()));
};
