#pragma once

// The print settings of the face sheet and of the transfer sheet: the sections a
// print can hold (offered in the printed order when nothing was stored) and the ones
// the installation chose.

#include "framework/system/recipient/ZXReportDispEnv.h"

class TZBFaceRepEnv : public TZXReportDispEnv {
    ZX_CLASS(TZBFaceRepEnv)
public:
    explicit TZBFaceRepEnv(TObject* AOwner = nullptr);

    // The stored settings; without sections the face sheet's twelve default ones.
    // False only when the stored settings cannot be read.
    bool LoadFromDB() override;
};

class TZBTensyoRepEnv : public TZXReportDispEnv {
    ZX_CLASS(TZBTensyoRepEnv)
public:
    explicit TZBTensyoRepEnv(TObject* AOwner = nullptr);

    // The stored settings; without sections the transfer sheet's fourteen.
    bool LoadFromDB() override;
};
