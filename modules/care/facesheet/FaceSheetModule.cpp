// The face-sheet module: the face-sheet screen (form 0) and the face-sheet print
// (form 10); every other number gives no form.

#include "modules/care/facesheet/FaceSheetForms.h"

#include "framework/host/ZXModuleEntry.h"

TESSIVANE_MODULE(FaceSheetForms())
