#pragma once

// Base64 text of binary field values (pictures and streams in XML documents), with the
// standard alphabet and "=" padding and no line breaks.

#include <QByteArray>
#include <QString>

namespace Base64 {

// The whole content as Base64 text. An empty content gives "A===" (never an empty
// text), which decodes back to nothing.
QString StreamToBase64(const QByteArray& Stream);

// The bytes a Base64 text stands for. A text shorter than four characters or whose
// length is not a multiple of four raises zx::ConversionError with the message
// "Base64ToStr: illegal input length!". A character outside the alphabet counts as 61.
QByteArray Base64ToStream(const QString& Text);

} // namespace Base64
