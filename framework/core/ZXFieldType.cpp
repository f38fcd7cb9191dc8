/*
 * Implements the basic field values (text, identifier, boolean, whole number and decimal number)
 * and their conversion to and from text and XML. The base class offers no XML content, and each
 * type overrides the hooks it supports. Numbers carry a null flag beside the value: their setters
 * clear it, and Clear sets it and zeroes the value.
 */
#include "framework/core/ZXFieldType.h"

#include "framework/core/TextConversion.h"

#include <QUuid>

ZX_REGISTER_CLASS(TZXFieldType, TZXObject)
ZX_REGISTER_CLASS(TZXText, TZXFieldType)
ZX_REGISTER_CLASS(TZXGUID, TZXText)
ZX_REGISTER_CLASS(TZXXMLText, TZXText)
ZX_REGISTER_CLASS(TZXBoolean, TZXFieldType)
ZX_REGISTER_CLASS(TZXNumber, TZXFieldType)
ZX_REGISTER_CLASS(TZXFloat, TZXFieldType)

bool TZXFieldType::XMLValue(TXMLReadWrite, QString&)
{
    return false;
}

bool TZXFieldType::XMLAttrib(TXMLReadWrite, int, QString&, QString&)
{
    // False tells the caller that there is no attribute at this index; types with attributes
    // answer true for the indexes they know.
    return false;
}

// TZXText

void TZXText::Assign(const TZXObject* Source)
{
    if (const TZXText* source = zx::zx_cast<TZXText>(Source))
        FText = source->FText;
}

bool TZXText::XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue)
{
    if (AXMLReadWrite == xrwRead)
        AValue = FText;
    else
        FText = AValue;
    // True means that the type has a text content, even when that text is empty.
    return true;
}

int TZXText::TextToNumber(int ErrDefault) const
{
    return zx::strToIntDef(FText, ErrDefault);
}

void TZXGUID::NewGUID()
{
    const QUuid guid = QUuid::createUuid();
    // A failed creation leaves an empty text. Otherwise the identifier is stored in braces and
    // upper case, so texts made here compare equal without regard to case rules.
    FText = guid.isNull() ? QString() : guid.toString(QUuid::WithBraces).toUpper();
}

// TZXBoolean

void TZXBoolean::Assign(const TZXObject* Source)
{
    if (const TZXBoolean* source = zx::zx_cast<TZXBoolean>(Source))
        FBoolean = source->FBoolean;
}

QString TZXBoolean::GetValueText() const
{
    // False is written as "1" and not as an empty text, so both states are explicit.
    return FBoolean ? QStringLiteral("2") : QStringLiteral("1");
}

void TZXBoolean::SetValueText(const QString& Value)
{
    // Anything but "2", an empty text included, becomes false.
    FBoolean = Value == QLatin1String("2");
}

QString TZXBoolean::GetDispValue() const
{
    return FBoolean ? QStringLiteral("○") : QString();
}

bool TZXBoolean::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex != 0)
        return false;
    if (AXMLReadWrite == xrwRead) {
        AKey = QStringLiteral("boolean");
        AValue = FBoolean ? QStringLiteral("True") : QStringLiteral("False");
    } else {
        // Upper and lower case are treated alike; any text other than "true" becomes false.
        FBoolean = AValue.toUpper() == QLatin1String("TRUE");
    }
    return true;
}

// TZXNumber

void TZXNumber::Clear()
{
    FNumber = 0;
    FIsNull = true;
}

void TZXNumber::Assign(const TZXObject* Source)
{
    // Copies the flag with the number, so a null source makes this null instead of 0.
    if (const TZXNumber* source = zx::zx_cast<TZXNumber>(Source)) {
        FNumber = source->FNumber;
        FIsNull = source->FIsNull;
    }
}

void TZXNumber::SetNumber(qint32 Value)
{
    FNumber = Value;
    FIsNull = false;
}

QString TZXNumber::GetNumberText() const
{
    return FIsNull ? QString() : QString::number(FNumber);
}

void TZXNumber::SetNumberText(const QString& Value)
{
    // Blank text means null, while other text that is no number becomes a real 0.
    if (zx::trimBlanks(Value).isEmpty())
        Clear();
    else
        SetNumber(zx::strToIntDef(Value, 0));
}

QString TZXNumber::GetMoneyText() const
{
    // The null flag is not consulted, so a cleared number is formatted as 0.
    return zx::intToMoneyText(FNumber);
}

bool TZXNumber::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex != 0)
        return false;
    if (AXMLReadWrite == xrwRead) {
        AKey = QStringLiteral("Value");
        AValue = GetNumberText();
    } else {
        SetNumberText(AValue);
    }
    return true;
}

// TZXFloat

void TZXFloat::Clear()
{
    FValue = 0;
    FIsNull = true;
}

void TZXFloat::Assign(const TZXObject* Source)
{
    if (const TZXFloat* source = zx::zx_cast<TZXFloat>(Source)) {
        FValue = source->FValue;
        FIsNull = source->FIsNull;
        // The precision travels with the value, whereas Clear leaves it unchanged.
        FPrecision = source->FPrecision;
    }
}

void TZXFloat::SetValue(double Value)
{
    FValue = Value;
    FIsNull = false;
}

void TZXFloat::SetPrecision(int Value)
{
    // A negative precision is ignored and the previous one stays.
    if (Value >= 0)
        FPrecision = Value;
}

QString TZXFloat::GetValueText() const
{
    return FIsNull ? QString() : zx::formatFixed(FValue, FPrecision, false);
}

void TZXFloat::SetValueText(const QString& Value)
{
    SetValue(zx::strToCurrency(Value));
}

QString TZXFloat::GetDispValue() const
{
    return FIsNull ? QString() : zx::formatFixed(FValue, FPrecision, true);
}

bool TZXFloat::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    switch (AIndex) {
    case 0:
        if (AXMLReadWrite == xrwRead) {
            AKey = QStringLiteral("Value");
            // The precision is not applied here; it has its own attribute, and rounding is left to
            // the value and display texts.
            AValue = FIsNull ? QString() : zx::floatToText(FValue);
        } else if (AValue.isEmpty()) {
            // Sets only the flag; the old number remains stored, unlike after Clear.
            SetIsNull(true);
        } else {
            SetValue(zx::strToFloatDef(AValue, 0));
        }
        return true;
    case 1:
        if (AXMLReadWrite == xrwRead) {
            AKey = QStringLiteral("Precision");
            AValue = QString::number(FPrecision);
        } else {
            // Text that is no number sets the precision to 0.
            SetPrecision(zx::strToIntDef(AValue, 0));
        }
        return true;
    default:
        return false;
    }
}
