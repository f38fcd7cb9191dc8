#pragma once

// Field values made of several parts: telephone numbers, mail addresses, postal codes,
// addresses, person names and time ranges. They give their parts to the edit controls
// and a joined text for lists, storage and XML.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <memory>

// Area code, exchange and subscriber number.
class TZXTel : public TZXFieldType {
    ZX_CLASS(TZXTel)
public:
    TZXTel() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override { return GetTelText(); }
    void SetValueText(const QString& Value) override { SetTelText(Value); }
    QString GetDispValue() const override { return GetTelText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    const QString& Tel1() const { return FTel1; }
    void SetTel1(const QString& Value) { FTel1 = Value; }
    const QString& Tel2() const { return FTel2; }
    void SetTel2(const QString& Value) { FTel2 = Value; }
    const QString& Tel3() const { return FTel3; }
    void SetTel3(const QString& Value) { FTel3 = Value; }

    // Index 0 "area-exchange-number", 1 "(area)exchange-number"; the area part only when
    // set; empty when all parts are.
    QString GetText(int Index) const;
    QString GetTelText() const { return GetText(0); }
    // An empty text or "-" empties the parts; otherwise each part is the text up to the
    // next "-".
    void SetTelText(const QString& Value);
    bool IsNull() const;

private:
    QString FTel1;
    QString FTel2;
    QString FTel3;
};

// Account and domain of a mail address.
class TZXMail : public TZXFieldType {
    ZX_CLASS(TZXMail)
public:
    TZXMail() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // Account and domain joined by ",".
    QString GetValueText() const override;
    // A text without "," changes nothing.
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override { return GetText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    const QString& MailID() const { return FMailID; }
    void SetMailID(const QString& Value) { FMailID = Value; }
    const QString& Domain() const { return FDomain; }
    void SetDomain(const QString& Value) { FDomain = Value; }
    // account@domain, empty when both parts are.
    QString GetText() const;

private:
    QString FMailID;
    QString FDomain;
};

// A postal code: the first three and the last four digits.
class TZXYubin : public TZXFieldType {
    ZX_CLASS(TZXYubin)
public:
    TZXYubin() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override { return GetYubinText(); }
    void SetValueText(const QString& Value) override { SetYubinText(Value); }
    QString GetDispValue() const override { return GetYubinText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    const QString& Yubin1() const { return FYubin1; }
    void SetYubin1(const QString& Value) { FYubin1 = Value; }
    const QString& Yubin2() const { return FYubin2; }
    void SetYubin2(const QString& Value) { FYubin2 = Value; }

    // "first-last", index 1 with the postal mark in front; empty when both are.
    QString GetText(int Index) const;
    QString GetYubinText() const { return GetText(0); }
    void SetYubinText(const QString& Value);

private:
    QString FYubin1;
    QString FYubin2;
};

// Two address lines and a link address, which business objects read and write directly.
class TZXAddress : public TZXFieldType {
    ZX_CLASS(TZXAddress)
public:
    TZXAddress() = default;

    // The two lines only; the link address stays.
    void Clear() override;
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override;
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override { return GetAddressText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    const QString& Address1() const { return FAddress1; }
    void SetAddress1(const QString& Value) { FAddress1 = Value; }
    const QString& Address2() const { return FAddress2; }
    void SetAddress2(const QString& Value) { FAddress2 = Value; }
    const QString& AddressURL() const { return FAddressURL; }
    void SetAddressURL(const QString& Value) { FAddressURL = Value; }
    QString GetAddressText() const;

private:
    QString FAddress1;
    QString FAddress2;
    QString FAddressURL;
};

// Surname, given name and their kana readings.
class TZXPersonName : public TZXFieldType {
    ZX_CLASS(TZXPersonName)
public:
    TZXPersonName() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override;
    void SetValueText(const QString& Value) override;
    // The reading above the name.
    QString GetDispValue() const override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    const QString& Sei() const { return FSei; }
    void SetSei(const QString& Value) { FSei = Value; }
    const QString& Mei() const { return FMei; }
    void SetMei(const QString& Value) { FMei = Value; }
    const QString& SeiKana() const { return FSeiKana; }
    void SetSeiKana(const QString& Value) { FSeiKana = Value; }
    const QString& MeiKana() const { return FMeiKana; }
    void SetMeiKana(const QString& Value) { FMeiKana = Value; }

    // Index 0 the name, 1 the reading, as "surname given-name".
    QString GetFullName(int Index) const;
    // Splits at the first half-width blank, else at the first full-width blank.
    void SetFullName(int Index, const QString& Value);
    // Surname and given name both empty.
    bool IsNull() const;

private:
    QString FSei;
    QString FMei;
    QString FSeiKana;
    QString FMeiKana;
};

// A range of two times of day; a to time before the from time runs past midnight.
class TZXTimeRange : public TZXFieldType {
    ZX_CLASS(TZXTimeRange)
public:
    TZXTimeRange();
    ~TZXTimeRange() override;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // The from and to digits joined by ",".
    QString GetValueText() const override;
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override { return GetShortText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TZXTime* FrTime() const { return &FFrTime; }
    TZXTime* ToTime() const { return &FToTime; }

    QString GetText() const;
    QString GetShortTextEx(const QString& ASeparator) const;
    QString GetShortText() const { return GetShortTextEx(QStringLiteral("-")); }
    // Either time in error, or both equal.
    bool IsError() const;
    bool IsNull() const;
    int GetFrMin() const;
    // The to minutes, plus a day when the range runs past midnight.
    int GetToMin() const;
    int GetMinutes() const;
    bool IsDuplicate(const TZXTimeRange& Other) const;
    // Also for ranges running past midnight and for single points in time.
    bool IsDuplicateEx(const TZXTimeRange& Other) const;
    bool IsIncludeTime(const TZXTime& ATime) const;

private:
    // Handed out writable by FrTime() and ToTime().
    mutable TZXTime FFrTime;
    mutable TZXTime FToTime;
};
