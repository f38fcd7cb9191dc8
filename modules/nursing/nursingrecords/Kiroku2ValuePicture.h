#pragma once

// How a record value shows a picture: when its care-record item is a choice of a
// general item and the chosen entry carries a picture resource, the value is drawn as
// that picture with the entry's name beside it, on the entry screen and on the print.

#include <QImage>
#include <QString>

class TZVRiyosyaCareKiroku;
class TZXHanyoKomoku;
class TZXResourceCtrl;

// The chosen entry's picture, its name into AName; a null image (AName untouched) when
// the item is no choice, nothing is chosen, the entry has no picture or the resource
// is missing.
QImage fKiroku2ValuePicture(const TZXHanyoKomoku* AGeneral, const TZVRiyosyaCareKiroku& AValue,
                            TZXResourceCtrl& AResources, QString& AName);
