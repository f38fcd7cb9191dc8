#pragma once

// The ADL environment: the fixed-item environment of the ADL records. It always offers
// at least one kind, so an installation that never stored one still shows its ADL items
// under the kind "ADL".

#include "framework/system/ZXSyubetuEnv.h"

class TZBADLEnv : public TZXSyubetuEnv {
    ZX_CLASS(TZBADLEnv)
public:
    // The kind given to an environment without any.
    static constexpr int kDefaultSyubetuID = 20;

    explicit TZBADLEnv(TObject* AOwner = nullptr);

    // The stored environment; when it holds no kind, the single kind 20 "ADL" is
    // added. False only when the stored environment cannot be read.
    bool LoadFromDB() override;
};
