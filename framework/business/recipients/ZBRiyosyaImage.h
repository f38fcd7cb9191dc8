#pragma once

// The recipient's face photo: one bitmap or JPEG picture kept in a blob row of its
// own, replaced as a whole with the recipient.

#include "framework/core/ZXPerson.h"

class TZBRiyosyaFaceImage : public TZXImageData {
    ZX_CLASS(TZBRiyosyaFaceImage)
public:
    explicit TZBRiyosyaFaceImage(TObject* AOwner = nullptr);

    // The photo of the open key's recipient; a missing row leaves no picture. A stored
    // picture that cannot be read leaves no picture either.
    bool LoadFromDB() override;
    // Replaces the stored photo; an empty picture only removes it.
    bool SaveToDB() override;
    bool DeleteDB() override;
};
