#pragma once

// The pictures of the drug reference catalogue, one per drug ID, in BASIC.薬事日報画像.

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXPerson.h"

class TZVYakujiImage : public TZXImageData {
    ZX_CLASS(TZVYakujiImage)
public:
    explicit TZVYakujiImage(TObject* AOwner = nullptr);

    // The drug's picture when it has one. False only when the base load fails.
    bool LoadFromDB() override;
    // The old picture goes; an empty picture writes no row.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const YakuzaiID = KeyInsert(std::make_unique<TZXText>());
};
