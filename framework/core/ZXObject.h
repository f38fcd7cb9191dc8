#pragma once

#include "framework/core/ZXClass.h"

#include <QString>

// The root of the framework's own classes: field values and data objects clear
// themselves and copy themselves from another object of their kind.
class TZXObject : public TObject {
    ZX_CLASS(TZXObject)
public:
    ~TZXObject() override;

    virtual void Clear() = 0;
    // Copies the value of Source; a source of another kind (or none) changes nothing.
    virtual void Assign(const TZXObject* Source) = 0;

    // The object's identity (its address) as decimal text.
    QString GetPointerStr() const;

protected:
    TZXObject() = default;
};
