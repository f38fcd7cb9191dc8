#pragma once

// The face sheet: the record by kind whose items are the face-sheet items of the task's
// settings (TZBFaceEnv), and its list of versions.

#include "modules/care/facesheetdata/ZVKirokuKbnBetuKiroku.h"

class TZVFaceSheet : public TZVKirokuKbnBetuKiroku {
    ZX_CLASS(TZVFaceSheet)
public:
    explicit TZVFaceSheet(TObject* AOwner = nullptr);
};

// A resident's face-sheet versions, newest first.
class TZVFaceSheetView : public TZVKirokuKbnBetuKirokuView {
    ZX_CLASS(TZVFaceSheetView)
public:
    explicit TZVFaceSheetView(TObject* AOwner = nullptr);
};
