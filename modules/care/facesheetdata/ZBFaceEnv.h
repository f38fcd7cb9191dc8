#pragma once

// The face-sheet items of an operation task, kept in the task's environment: the
// items of kind 10. An environment that never stored a kind offers the one kind
// "フェース".

#include "framework/system/ZXSyubetuEnv.h"

class TZBFaceEnv : public TZXSyubetuEnv {
    ZX_CLASS(TZBFaceEnv)
public:
    // The kind of the face-sheet items.
    static constexpr int kFaceSyubetuID = 10;

    explicit TZBFaceEnv(TObject* AOwner = nullptr);

    // False only when the stored environment cannot be read.
    bool LoadFromDB() override;
};
