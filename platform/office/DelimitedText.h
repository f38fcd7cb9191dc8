#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace office {

// Rows of fields of a delimited text (comma-separated files, tab-separated
// clipboard text): lines end with CR LF, LF or CR; a field that begins with a
// double quote runs to the closing quote and keeps separators and line breaks
// ("" inside is one quote); a line break inside quotes comes out as LF.
QList<QStringList> splitDelimitedText(const QString& text, QChar separator);

} // namespace office
