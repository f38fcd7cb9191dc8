#pragma once

#include <QtGlobal>

// Where a control places its command buttons: to the right of its body or below it.
enum TButtonAlign : quint8 { baRight, baBottom };
