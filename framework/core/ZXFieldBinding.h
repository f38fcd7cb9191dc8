#pragma once

// The value of a field-type object bound to a statement's parameter as the statement builder
// binds it (a null value as empty text, which the database takes as null; a boolean as the
// builder's empty texts): for the statements made outside the builder, such as rows written
// together.

#include "platform/db/Binding.h"

class TObject;

namespace zx {

void bindFieldValue(const TObject* AObject, db::Binding ABinding);

} // namespace zx
