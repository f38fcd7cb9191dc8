#pragma once

// Address labels on sheets of adhesive labels: one entry per addressee, the places of a
// print (empty places before the start position, a whole sheet per entry when asked),
// the addressee's text with its honorific, and the sheets drawn on a printer in the
// label format's geometry. The labels run down a column, then on to the next column,
// then to the next sheet.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QColor>
#include <QRectF>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPrinter;
class TZBIryouKikanListView;
class TZLPrintSyujii;

// One label entry.
class TZXTackSeal : public TZXBasic {
    ZX_CLASS(TZXTackSeal)
public:
    explicit TZXTackSeal(TObject* AOwner = nullptr);

    // The addressee; several lines separated by CR LF.
    TZXText* const Atena = MemberInsert(std::make_unique<TZXText>());
    TZXYubin* const Yubin = MemberInsert(std::make_unique<TZXYubin>());
    TZXAddress* const Address = MemberInsert(std::make_unique<TZXAddress>());
    // Empty: the print's honorific.
    TZXText* const AtenaKeisyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyosyaName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsPrintRiyosyaName = MemberInsert(std::make_unique<TZXBoolean>());
};

// Where and how one item of a label prints (millimetres inside the label, points).
struct TackItemPlace {
    double Top = 0;
    double Left = 0;
    QString FONT_NAME;
    int FONT_SIZE = 10;
    bool FONT_BOLD = false;
    bool FONT_ITALIC = false;
    bool FONT_UNDERLINE = false;
    bool FONT_STRIKEOUT = false;
    QRgb FONT_COLOR = 0; // black
};

// What a label format gives the printing: the sheet's geometry in millimetres and its
// items by code ("0010" postcode, "0020" and "0030" address lines, "0040" addressee,
// "0050" recipient).
struct TackSheetLayout {
    int Gyosu = 1;  // labels per column
    int Retusu = 1; // columns
    double Width = 0;
    double Height = 0;
    double LeftMargin = 0;
    double TopMargin = 0;
    double RightMargin = 0;
    double BottomMargin = 0;
    double CenterMargin = 0;
    QString InsatuMuki = QStringLiteral("1"); // "1" portrait, "2" landscape
    QString PaperSize = QStringLiteral("9");  // "8" A3, "9" A4, "256" custom
    double CstmHaba = 0;
    double CstmNagasa = 0;
    QMap<QString, TackItemPlace> Items;

    int PerSheet() const { return Gyosu * Retusu; }
};

// The places of a print: AStartPos empty places (none when the position lies beyond the
// sheet), then each entry once ("1") or a whole sheet of it ("2").
std::vector<const TZXTackSeal*> fTackSealPlaces(const std::vector<const TZXTackSeal*>& AEntries,
                                                const QString& AOutputType, int AStartPos,
                                                const TackSheetLayout& AYosiki);

// The addressee field: the addressee, a full-width blank and its own honorific, else the
// print's honorific lines, else "様".
QString fAtenaText(const TZXTackSeal& AEntry, const QStringList& AKeisyoLines);

// One entry per ticked physician in order: the institution's name with the physician
// ("先生") or its department ("御中"), its postcode and address; an empty entry when the
// institution is not found.
std::vector<std::unique_ptr<TZXTackSeal>> fMakeTackSealList(const std::vector<const TZLPrintSyujii*>& ASyujii,
                                                            const TZBIryouKikanListView& AIryouKikan);

// The box one field of a label is drawn in, in millimetres from the label's top left: from the
// item's place to the label's bottom, and to its right edge less a margin; the addressee
// (AAddressee) wraps inside the label less its left position and 50 report pixels (1/96 inch).
QRectF fTackFieldBox(const TackSheetLayout& AYosiki, const TackItemPlace& AItem, bool AAddressee);

// Draws the places on the printer, a sheet a page, on the format's paper and
// orientation. False when the printer could not be started.
bool pPrintTackSeals(const std::vector<const TZXTackSeal*>& APlaces, const TackSheetLayout& AYosiki,
                     const QStringList& AKeisyoLines, QPrinter& APrinter);
