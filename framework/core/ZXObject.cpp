/*
 * Registers the abstract root class and turns an object's address into text.
 */
#include "framework/core/ZXObject.h"

#include <cstdint>

ZX_REGISTER_CLASS(TZXObject, TObject)

TZXObject::~TZXObject() = default;

QString TZXObject::GetPointerStr() const
{
    return QString::number(reinterpret_cast<std::uintptr_t>(this));
}
