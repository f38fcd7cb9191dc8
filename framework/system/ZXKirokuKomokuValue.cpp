#include "framework/system/ZXKirokuKomokuValue.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"

ZX_REGISTER_CLASS(TZXKirokuKomokuValue, TZXBasic)
ZX_REGISTER_CLASS(TZXKirokuKomokuValueList, TZXList)

namespace {

const QString kText = QStringLiteral("TZXText");
const QString kNumber = QStringLiteral("TZXNumber");
const QString kFloat = QStringLiteral("TZXFloat");
const QString kBoolean = QStringLiteral("TZXBoolean");
const QString kDate = QStringLiteral("TZXDate");
const QString kTime = QStringLiteral("TZXTime");
const QString kDateTime = QStringLiteral("TZXDateTime");
const QString kDateRange = QStringLiteral("TZXDateRange");
const QString kTimeRange = QStringLiteral("TZXTimeRange");
const QString kStringList = QStringLiteral("TStringList");
const QString kSyokuinID = QStringLiteral("TZXSyokuinID");

// The parts before and after the first ","; false when there is none.
bool splitAtFirstComma(const QString& text, QString& first, QString& second)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    first = text.left(comma);
    second = text.mid(comma + 1);
    return true;
}

// An empty text or one that is no date leaves the date null.
void setDateFromText(TZXDate* date, const QString& text)
{
    try {
        date->SetValueText(text);
    } catch (const zx::ConversionError&) {
        date->SetIsNull(true);
    }
}

void setDateTimeFromText(TZXDateTime* dateTime, const QString& text)
{
    try {
        dateTime->SetValueText(text);
    } catch (const zx::ConversionError&) {
        dateTime->SetIsNull(true);
    }
}

void copyNumber(TZXFloat* target, const TZXFloat* source)
{
    target->SetValue(source->Value());
    target->SetIsNull(source->IsNull());
}

void numberToDB(TZXFloat* target, const TZXNumber* source)
{
    target->SetValue(source->Number());
    target->SetIsNull(source->IsNull());
}

void numberFromDB(TZXNumber* target, const TZXFloat* source)
{
    if (source->IsNull())
        target->Clear();
    else
        target->SetNumber(static_cast<qint32>(ZXR().NSisyaGonyu(source->Value())));
}

} // namespace

TZXKirokuKomokuValue::TZXKirokuKomokuValue(TObject* AOwner) : TZXBasic(AOwner)
{
    FValueDBText = MemberInsert(std::make_unique<TZXText>());
    FValueDBNum = MemberInsert(std::make_unique<TZXFloat>());
    FValueDBNum->SetPrecision(5);
    FValueDBText2 = MemberInsert(std::make_unique<TZXText>());
    FValueDBNum2 = MemberInsert(std::make_unique<TZXFloat>());
    FValueDBNum2->SetPrecision(5);
    FValueText = MemberInsert(std::make_unique<TZXText>());
    FValueNumber = MemberInsert(std::make_unique<TZXNumber>());
    FValueText2 = MemberInsert(std::make_unique<TZXText>());
    FValueNumber2 = MemberInsert(std::make_unique<TZXNumber>());
    FValueFloat = MemberInsert(std::make_unique<TZXFloat>());
    FValueBoolean = MemberInsert(std::make_unique<TZXBoolean>());
    FValueDate = MemberInsert(std::make_unique<TZXDate>());
    FValueTime = MemberInsert(std::make_unique<TZXTime>());
    FValueDateTime = MemberInsert(std::make_unique<TZXDateTime>());
    FValueDateRange = MemberInsert(std::make_unique<TZXDateRange>());
    FValueTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    FValueStrings = MemberInsert(std::make_unique<TStringList>());
    FValueSyokuinID = MemberInsert(std::make_unique<TZXSyokuinID>());
    FKirokusuKbn = MemberInsert(std::make_unique<TZXNumber>());
    FKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuKomokuCD = MemberInsert(std::make_unique<TZXNumber>());
    FBunruiCD = MemberInsert(std::make_unique<TZXText>());
    FZokuseiID = MemberInsert(std::make_unique<TZXNumber>());
    FClassTypeName = MemberInsert(std::make_unique<TZXText>());
}

QString TZXKirokuKomokuValue::ClassTypeNameOf(int AComponentID)
{
    switch (AComponentID) {
    case 1:
    case 2:
    case 11:
    case 12:
    case 16:
    case 17:
    case 18:
        return kText;
    case 3:
        return kNumber;
    case 4:
    case 15:
        return kFloat;
    case 5:
        return kBoolean;
    case 6:
        return kDate;
    case 7:
        return kTime;
    case 8:
        return kDateTime;
    case 9:
        return kDateRange;
    case 10:
        return kTimeRange;
    case 13:
        return kStringList;
    case 14:
        return kSyokuinID;
    default:
        return QString();
    }
}

void TZXKirokuKomokuValue::SetClassTypeName(int AComponentID)
{
    FClassTypeName->SetText(ClassTypeNameOf(AComponentID));
}

bool TZXKirokuKomokuValue::IsTwoValues() const
{
    return !FKirokusuKbn->IsNull() && FKirokusuKbn->Number() == 2;
}

bool TZXKirokuKomokuValue::TextKindText(QString& AText) const
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kDate)
        AText = FValueDate->GetValueText();
    else if (kind == kTime)
        AText = FValueTime->Text();
    else if (kind == kDateTime)
        AText = FValueDateTime->GetValueText();
    else if (kind == kDateRange)
        AText = FValueDateRange->GetValueText();
    else if (kind == kTimeRange)
        AText = FValueTimeRange->GetValueText();
    else if (kind == kStringList)
        AText = FValueStrings->CommaText();
    else if (kind == kSyokuinID)
        AText = FValueSyokuinID->GetNumberText();
    else
        return false;
    return true;
}

bool TZXKirokuKomokuValue::SetTextKindFromText(const QString& AText)
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kDate) {
        setDateFromText(FValueDate, AText);
    } else if (kind == kTime) {
        FValueTime->SetTime(QString(AText).remove(QLatin1Char(':')));
    } else if (kind == kDateTime) {
        setDateTimeFromText(FValueDateTime, AText);
    } else if (kind == kDateRange) {
        QString from;
        QString to;
        if (splitAtFirstComma(AText, from, to)) {
            setDateFromText(FValueDateRange->FrDate(), from);
            setDateFromText(FValueDateRange->ToDate(), to);
        }
    } else if (kind == kTimeRange) {
        FValueTimeRange->SetValueText(AText);
    } else if (kind == kStringList) {
        FValueStrings->SetCommaText(AText);
    } else if (kind == kSyokuinID) {
        if (AText.isEmpty())
            FValueSyokuinID->Clear();
        else
            FValueSyokuinID->SetSyokuinID(zx::strToIntDef(AText, -1));
    } else {
        return false;
    }
    return true;
}

void TZXKirokuKomokuValue::GetValueText(int ASelector, QString& AText) const
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kText || kind == kNumber) {
        const bool text = kind == kText;
        const QString first = text ? FValueText->Text() : FValueNumber->GetNumberText();
        if (!IsTwoValues()) {
            AText = first;
            return;
        }
        const QString second = text ? FValueText2->Text() : FValueNumber2->GetNumberText();
        if (ASelector == 1)
            AText = first + QLatin1Char(',') + second;
        else if (ASelector == 2)
            AText = first;
        else if (ASelector == 3)
            AText = second;
        return;
    }
    if (kind == kFloat)
        AText = FValueFloat->GetValueText();
    else if (kind == kBoolean)
        AText = FValueBoolean->Value() ? QStringLiteral("2") : QStringLiteral("1");
    else
        TextKindText(AText);
}

QString TZXKirokuKomokuValue::ValueTextOf(int ASelector) const
{
    QString text;
    GetValueText(ASelector, text);
    return text;
}

void TZXKirokuKomokuValue::SetValueText(const QString& AText)
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kText || kind == kNumber) {
        const bool text = kind == kText;
        QString first = AText;
        QString second;
        if (IsTwoValues() && !splitAtFirstComma(AText, first, second))
            return;
        if (text)
            FValueText->SetText(first);
        else
            FValueNumber->SetNumberText(first);
        if (IsTwoValues()) {
            if (text)
                FValueText2->SetText(second);
            else
                FValueNumber2->SetNumberText(second);
        }
    } else if (kind == kFloat) {
        try {
            FValueFloat->SetValue(ZXR().SStrToExtended(AText));
        } catch (const zx::ConversionError&) {
            FValueFloat->Clear();
        }
    } else if (kind == kBoolean) {
        FValueBoolean->SetValue(AText == QLatin1String("2"));
    } else {
        SetTextKindFromText(AText);
    }
}

void TZXKirokuKomokuValue::ValueToDBValue()
{
    FValueDBText->Clear();
    FValueDBNum->Clear();
    const QString& kind = FClassTypeName->Text();
    if (kind == kText) {
        FValueDBText->SetText(FValueText->Text());
        if (IsTwoValues())
            FValueDBText2->SetText(FValueText2->Text());
    } else if (kind == kNumber) {
        numberToDB(FValueDBNum, FValueNumber);
        if (IsTwoValues())
            numberToDB(FValueDBNum2, FValueNumber2);
    } else if (kind == kFloat) {
        copyNumber(FValueDBNum, FValueFloat);
    } else if (kind == kBoolean) {
        FValueDBText->SetText(FValueBoolean->Value() ? QStringLiteral("2") : QStringLiteral("1"));
    } else {
        QString text;
        if (TextKindText(text))
            FValueDBText->SetText(text);
    }
}

void TZXKirokuKomokuValue::DBValueToValue()
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kText) {
        FValueText->SetText(FValueDBText->Text());
        if (IsTwoValues())
            FValueText2->SetText(FValueDBText2->Text());
    } else if (kind == kNumber) {
        numberFromDB(FValueNumber, FValueDBNum);
        if (IsTwoValues())
            numberFromDB(FValueNumber2, FValueDBNum2);
    } else if (kind == kFloat) {
        copyNumber(FValueFloat, FValueDBNum);
    } else if (kind == kBoolean) {
        FValueBoolean->SetValue(FValueDBText->Text() == QLatin1String("2"));
    } else {
        SetTextKindFromText(FValueDBText->Text());
    }
}

bool TZXKirokuKomokuValue::IsValueNull() const
{
    const QString& kind = FClassTypeName->Text();
    const bool two = IsTwoValues();
    if (kind == kText)
        return FValueText->IsNull() && (!two || FValueText2->IsNull());
    if (kind == kNumber)
        return FValueNumber->IsNull() && (!two || FValueNumber2->IsNull());
    if (kind == kFloat)
        return FValueFloat->IsNull();
    if (kind == kBoolean)
        return !FValueBoolean->Value();
    if (kind == kDate)
        return FValueDate->IsNull();
    if (kind == kTime)
        return FValueTime->IsNull();
    if (kind == kDateTime)
        return FValueDateTime->IsNull();
    if (kind == kDateRange)
        return FValueDateRange->FrDate()->IsNull() && FValueDateRange->ToDate()->IsNull();
    if (kind == kTimeRange)
        return FValueTimeRange->FrTime()->IsNull() && FValueTimeRange->ToTime()->IsNull();
    if (kind == kStringList)
        return FValueStrings->Count() == 0;
    if (kind == kSyokuinID)
        return FValueSyokuinID->IsNull();
    return false;
}

void TZXKirokuKomokuValue::ValueClear()
{
    FValueText->Clear();
    FValueText2->Clear();
    FValueNumber->Clear();
    FValueNumber2->Clear();
    FValueFloat->Clear();
    FValueBoolean->Clear();
    FValueDate->Clear();
    FValueTime->Clear();
    FValueDateTime->Clear();
    FValueDateRange->Clear();
    FValueTimeRange->Clear();
    FValueStrings->Clear();
    FValueSyokuinID->Clear();
}

void TZXKirokuKomokuValue::ValueAssign(const TZXKirokuKomokuValue* ASource)
{
    FValueText->Assign(ASource->FValueText);
    FValueText2->Assign(ASource->FValueText2);
    FValueNumber->Assign(ASource->FValueNumber);
    FValueNumber2->Assign(ASource->FValueNumber2);
    FValueFloat->Assign(ASource->FValueFloat);
    FValueBoolean->Assign(ASource->FValueBoolean);
    FValueDate->Assign(ASource->FValueDate);
    FValueTime->Assign(ASource->FValueTime);
    FValueDateTime->Assign(ASource->FValueDateTime);
    FValueDateRange->Assign(ASource->FValueDateRange);
    FValueTimeRange->Assign(ASource->FValueTimeRange);
    FValueStrings->Assign(*ASource->FValueStrings);
    FValueSyokuinID->Assign(ASource->FValueSyokuinID);
}

TZXKirokuKomokuValueList::TZXKirokuKomokuValueList(TZXObject* AOwner, TZXDataClass AZXDataClass)
    : TZXList(AOwner, AZXDataClass)
{
}
