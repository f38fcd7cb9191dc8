#pragma once

// Small text and number helpers shared by the calculation code, the claim engine and the
// schedule objects.

#include <QString>

// 0 when equal, 1 when the first is greater, -1 otherwise, comparing the Shift-JIS bytes.
int fStrCompare(const QString& a, const QString& b);

// Characters 1-2 (the service kind) and 3-6 (the item) of a six-character service code.
QString fGetServiceSyuruiCD(const QString& serviceCode);
QString fGetServiceKomokuCD(const QString& serviceCode);
// Characters 1-2, resp. 1-4, of a code as a number; 0 when not numeric.
int fGetServiceSyuruiNo(const QString& serviceCode);
int fGetServiceCode4(const QString& serviceCode);

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
qint64 fSisyaGonyu(double value);

// The half-width katakana of the iroha order for "1" to "9" (ｲ ﾛ ﾊ ﾆ ﾎ ﾍ ﾄ ﾁ ﾘ); empty
// for anything else.
QString fGetIrohaChar(const QString& digit);

// The text followed by the pad character up to the length in Shift-JIS bytes; a longer text
// is returned unchanged.
QString fPadRight(const QString& text, QChar pad, int length);
