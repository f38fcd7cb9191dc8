#pragma once

// The design page of the statement forms: a portrait A4 sheet 794 units wide and 1123
// long (96 units per inch), the units every form gives its positions in.

#include <QLineF>
#include <QPointF>
#include <QRectF>

namespace statementforms {

inline constexpr qreal designWidth = 794;
inline constexpr qreal designLength = 1123;
inline constexpr qreal a4WidthMm = 210;
inline constexpr qreal a4LengthMm = 297;

inline constexpr qreal xToMm(qreal x) { return x * a4WidthMm / designWidth; }
inline constexpr qreal yToMm(qreal y) { return y * a4LengthMm / designLength; }
inline constexpr qreal mmToX(qreal mm) { return mm * designWidth / a4WidthMm; }

inline QPointF toMm(const QPointF& p) { return {xToMm(p.x()), yToMm(p.y())}; }
inline QRectF toMm(const QRectF& r) { return {toMm(r.topLeft()), toMm(r.bottomRight())}; }
inline QLineF toMm(const QLineF& l) { return {toMm(l.p1()), toMm(l.p2())}; }

} // namespace statementforms
