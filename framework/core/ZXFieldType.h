#pragma once

// Typed field values: the members of every data object. Each kind clears itself to its
// null value, copies a value of its kind, gives and takes its value as text, gives a
// display text and exchanges its value with an XML element (its text and its
// attributes, one per index).

#include "framework/core/ZXObject.h"

#include <QString>

enum TXMLReadWrite : quint8 {
    xrwRead,  // the field gives its value
    xrwWrite, // the field takes the value
};

// The member that gives a data object's code, name or key text in lists.
enum TListAutoSetType : quint8 {
    laNone,
    laCode,
    laName,
    laKey,
};

class TZXFieldType : public TZXObject {
    ZX_CLASS(TZXFieldType)
public:
    TZXFieldType() = default;

    void Clear() override {}
    void Assign(const TZXObject* Source) override {}
    virtual QString GetValueText() const { return QString(); }
    virtual void SetValueText(const QString& Value) {}
    virtual QString GetDispValue() const { return QString(); }

    // The value as the element's text; true when the kind exchanges one.
    virtual bool XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue);
    // The attribute of position AIndex; true for every position the kind knows, in both
    // directions. Writing uses the position and AValue only, never AKey.
    virtual bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue);

    QString ValueText() const { return GetValueText(); }
    QString DispValue() const { return GetDispValue(); }
};

class TZXText : public TZXFieldType {
    ZX_CLASS(TZXText)
public:
    TZXText() = default;

    void Clear() override { FText.clear(); }
    // Copies the text only; the list marking stays.
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override { return FText; }
    void SetValueText(const QString& Value) override { FText = Value; }
    QString GetDispValue() const override { return FText; }
    bool XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue) override;

    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    bool IsNull() const { return FText.isEmpty(); }
    // The text as an integer, ErrDefault when it is not one.
    int TextToNumber(int ErrDefault) const;

    TListAutoSetType ListAutoSetType() const { return FListAutoSetType; }
    void SetListAutoSetType(TListAutoSetType Value) { FListAutoSetType = Value; }

protected:
    QString FText;

private:
    TListAutoSetType FListAutoSetType = laNone;
};

class TZXGUID : public TZXText {
    ZX_CLASS(TZXGUID)
public:
    TZXGUID() = default;
    // Stores a new GUID in its braced text form.
    void NewGUID();
};

// A text that the database holds as a long XML text.
class TZXXMLText : public TZXText {
    ZX_CLASS(TZXXMLText)
public:
    TZXXMLText() = default;
};

// A flag, stored as "2" for true and "1" for false.
class TZXBoolean : public TZXFieldType {
    ZX_CLASS(TZXBoolean)
public:
    TZXBoolean() = default;

    void Clear() override { FBoolean = false; }
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override;
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    bool Value() const { return FBoolean; }
    void SetValue(bool Value) { FBoolean = Value; }

private:
    bool FBoolean = false;
};

// A 32-bit integer with a null flag.
class TZXNumber : public TZXFieldType {
    ZX_CLASS(TZXNumber)
public:
    TZXNumber() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override { return GetNumberText(); }
    void SetValueText(const QString& Value) override { SetNumberText(Value); }
    QString GetDispValue() const override { return GetMoneyText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    qint32 Number() const { return FNumber; }
    // Stores the number and clears the null flag.
    void SetNumber(qint32 Value);
    bool IsNull() const { return FIsNull; }
    // Sets the flag only.
    void SetIsNull(bool Value) { FIsNull = Value; }

    // Empty when null, else the decimal text.
    QString GetNumberText() const;
    QString Text() const { return GetNumberText(); }
    // A blank text clears the value; any other text sets the number it denotes, or 0.
    void SetNumberText(const QString& Value);
    // With thousands separators; a null number shows 0.
    QString GetMoneyText() const;

    TListAutoSetType ListAutoSetType() const { return FListAutoSetType; }
    void SetListAutoSetType(TListAutoSetType Value) { FListAutoSetType = Value; }

private:
    qint32 FNumber = 0;
    bool FIsNull = true;
    TListAutoSetType FListAutoSetType = laNone;
};

// A decimal value with a null flag and the number of decimals it shows.
class TZXFloat : public TZXFieldType {
    ZX_CLASS(TZXFloat)
public:
    TZXFloat() = default;

    // Value 0 and null; the precision stays.
    void Clear() override;
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override;
    // The text read as an amount with four decimals; a text that is no number raises
    // zx::ConversionError.
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    double Value() const { return FValue; }
    void SetValue(double Value);
    bool IsNull() const { return FIsNull; }
    void SetIsNull(bool Value) { FIsNull = Value; }
    int Precision() const { return FPrecision; }
    // A negative precision is ignored.
    void SetPrecision(int Value);
    // The value with its decimals, empty when null.
    QString GetFloatText() const { return GetValueText(); }

private:
    double FValue = 0;
    bool FIsNull = true;
    int FPrecision = 0;
};
